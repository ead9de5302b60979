# What the end-to-end runners check of a finished run's output: EXPECT_STDOUT and
# EXPECT_STDERR must match, REJECT_STDERR must not, and ONE_LINE_STDERR asks for exactly one
# line on standard error.
function(zelloran_check_output out err)
  if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
    message(FATAL_ERROR "standard output does not match: ${EXPECT_STDOUT}")
  endif()
  if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "standard error does not match: ${EXPECT_STDERR}")
  endif()
  if(DEFINED REJECT_STDERR AND err MATCHES "${REJECT_STDERR}")
    message(FATAL_ERROR "standard error has what it must not: ${REJECT_STDERR}")
  endif()
  if(ONE_LINE_STDERR AND NOT err MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "standard error is not exactly one line")
  endif()
endfunction()
