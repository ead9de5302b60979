# Room 11, The Security Room: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_011 Room_011 Room_011.script)
room_save_check(cleared Room_011
  "Room_011:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_011/Hint1:State=open|Room_011/Hint2:State=open|Room_011/Hint3:State=open|Room_011/Hint4:State=open|Room_011/Hint5:State=open|Room_011/Hint6:State=open|Room_011/Hint7:State=open|Room_011/Hint8:State=open|Room_011/Hint9:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_011.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_011_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_011_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_011_p2.png 1280 720")
  set_tests_properties(rooms.Room_011.screenshots PROPERTIES FIXTURES_REQUIRED Room_011)
endif()
