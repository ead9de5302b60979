# Room 6, The Frozen Kitchen: the walkthrough from the story to the open back door, what the
# clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_006 Room_006 Room_006.script)
room_save_check(cleared Room_006
  "Room_006:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_006/Hint1:State=open|Room_006/Hint2:State=open|Room_006/Hint3:State=open|Room_006/Hint4:State=open|Room_006/Hint5:State=open|Room_006/Hint6:State=open|Room_006/Hint7:State=open|Room_006/Hint8:State=open|Room_006/Hint9:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_006.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_006_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_006_p1.png 1280 720")
  set_tests_properties(rooms.Room_006.screenshots PROPERTIES FIXTURES_REQUIRED Room_006)
endif()
