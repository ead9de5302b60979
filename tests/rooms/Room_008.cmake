# Room 8, the Clockmaker's Room: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_008 Room_008 Room_008.script)
room_save_check(cleared Room_008
  "Room_008:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_008/Hint1:State=open|Room_008/Hint2:State=open|Room_008/Hint3:State=open|Room_008/Hint4:State=open|Room_008/Hint5:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_008.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_008_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_008_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_008_p2.png 1280 720")
  set_tests_properties(rooms.Room_008.screenshots PROPERTIES FIXTURES_REQUIRED Room_008)
endif()
