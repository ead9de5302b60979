# Room 7, Behind the Keyhole: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_007 Room_007 Room_007.script)
room_save_check(cleared Room_007
  "Room_007:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_007/Hint1:State=open|Room_007/Hint2:State=open|Room_007/Hint3:State=open|Room_007/Hint4:State=open|Room_007/Hint5:State=open|Room_007/Hint6:State=open|Room_007/Hint7:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_007.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_007_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_007_p1.png 1280 720")
  set_tests_properties(rooms.Room_007.screenshots PROPERTIES FIXTURES_REQUIRED Room_007)
endif()
