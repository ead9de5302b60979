# Room 5, the Candlelit Attic: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the pictures taken along the way (the three camera
# points, the lit gap, the open bookcase, the chest, the broken floor, the sketch on the
# observe view, the chalk on the keypad, the open door).
room_run(Room_005 Room_005 Room_005.script)
room_save_check(cleared Room_005
  "Room_005:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_005/Hint1:State=open|Room_005/Hint2:State=open|Room_005/Hint3:State=open|Room_005/Hint4:State=open|Room_005/Hint5:State=open|Room_005/Hint6:State=open|Room_005/Hint7:State=open|Room_005/Hint8:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_005.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_005_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_p2.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_p0_done.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_p1_done.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_inventory.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_note.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_chalk.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_005_door.png 1280 720")
  set_tests_properties(rooms.Room_005.screenshots PROPERTIES FIXTURES_REQUIRED Room_005)
endif()
