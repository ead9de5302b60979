# Room 4, the Portrait Gallery: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_004 Room_004 Room_004.script)
room_save_check(cleared Room_004
  "Room_004:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_004/Hint1:State=open|Room_004/Hint2:State=open|Room_004/Hint3:State=open|Room_004/Hint4:State=open|Room_004/Hint5:State=open|Room_004/Hint6:State=open|Room_004/Hint7:State=open|Room_004/Hint8:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_004.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_004_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_004_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_004_p2.png 1280 720")
  set_tests_properties(rooms.Room_004.screenshots PROPERTIES FIXTURES_REQUIRED Room_004)
endif()
