# Room 9, The Trophy Room: the walkthrough from the story to the open door, what the clear
# wrote into the save file, and the camera points' overview pictures.
room_run(Room_009 Room_009 Room_009.script)
room_save_check(cleared Room_009
  "Room_009:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_009/Hint1:State=open|Room_009/Hint2:State=open|Room_009/Hint3:State=open|Room_009/Hint4:State=open|Room_009/Hint5:State=open|Room_009/Hint6:State=open|Room_009/Hint7:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_009.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_009_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_009_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_009_p2.png 1280 720")
  set_tests_properties(rooms.Room_009.screenshots PROPERTIES FIXTURES_REQUIRED Room_009)
endif()
