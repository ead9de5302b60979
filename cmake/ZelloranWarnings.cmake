# The project's warnings are compile options of its own targets rather than global flags:
# a target made by a find module or a dependency's own CMake code keeps its flags, and
# what each target is built with shows in its own properties. ZELLORAN_WERROR (on in the
# ci preset) makes them errors.
set(ZELLORAN_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# The warnings for one target.
function(zelloran_target_warnings target)
  target_compile_options(${target} PRIVATE ${ZELLORAN_WARNINGS})
  if(ZELLORAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every target that compiles sources in `dir` and the folders below it: libraries and
# executables, not interface libraries, imported targets or custom commands.
function(zelloran_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(compiled "")
  foreach(target IN LISTS found)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zelloran_collect_targets(${sub} below)
    list(APPEND compiled ${below})
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# The warnings for every target of the tree; called once, after the last add_subdirectory,
# so that a new folder's targets get them without a line of their own.
function(zelloran_warnings_for_all_targets)
  zelloran_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    zelloran_target_warnings(${target})
  endforeach()
endfunction()
