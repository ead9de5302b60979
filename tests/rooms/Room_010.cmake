# Room 10, The Smouldering Study: the walkthrough from the story to the open door, what
# the clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_010 Room_010 Room_010.script)
room_save_check(cleared Room_010
  "Room_010:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_010/Hint1:State=open|Room_010/Hint2:State=open|Room_010/Hint3:State=open|Room_010/Hint4:State=open|Room_010/Hint5:State=open|Room_010/Hint6:State=open|Room_010/Hint7:State=open|Room_010/Hint8:State=open|Room_010/Hint9:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_010.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_010_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_010_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_010_p2.png 1280 720")
  set_tests_properties(rooms.Room_010.screenshots PROPERTIES FIXTURES_REQUIRED Room_010)
endif()
