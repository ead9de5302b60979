# Room 2, The Porcelain Parlour: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_002 Room_002 Room_002.script)
room_save_check(cleared Room_002
  "Room_002:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_002/Hint1:State=open|Room_002/Hint2:State=open|Room_002/Hint3:State=open|Room_002/Hint4:State=open|Room_002/Hint5:State=open|Room_002/Hint6:State=open|Room_002/Hint7:State=open|Room_002/Hint8:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_002.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_002_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_002_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_002_p2.png 1280 720")
  set_tests_properties(rooms.Room_002.screenshots PROPERTIES FIXTURES_REQUIRED Room_002)
endif()
