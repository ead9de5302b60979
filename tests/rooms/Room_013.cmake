# Room 13, The Treasure Vault: the walkthrough from the story to the open vault door, what
# the clear wrote into the save file, and the camera points' overview pictures.
room_run(Room_013 Room_013 Room_013.script)
room_save_check(cleared Room_013
  "Room_013:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_013/Hint1:State=open|Room_013/Hint2:State=open|Room_013/Hint3:State=open|Room_013/Hint4:State=open|Room_013/Hint5:State=open|Room_013/Hint6:State=open|Room_013/Hint7:State=open|Room_013/Hint8:State=open|Room_013/Hint9:State=open|Room_013/Hint10:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_013.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_013_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_013_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_013_p2.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_013_p3.png 1280 720")
  set_tests_properties(rooms.Room_013.screenshots PROPERTIES FIXTURES_REQUIRED Room_013)
endif()
