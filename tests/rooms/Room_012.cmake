# Room 12, the Cellar Workshop: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the pictures taken along the way (the three camera
# points before and after, the poster cut, the lock box, the pegboard, the inventory, the
# memo, the foreman's photo, the keypad and the open door).
room_run(Room_012 Room_012 Room_012.script)
room_save_check(cleared Room_012
  "Room_012:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_012/Hint1:State=open|Room_012/Hint2:State=open|Room_012/Hint3:State=open|Room_012/Hint4:State=open|Room_012/Hint5:State=open|Room_012/Hint6:State=open|Room_012/Hint7:State=open|Room_012/Hint8:State=open|Room_012/Hint9:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_012.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_012_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_p2.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_p0_done.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_p1_done.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_p2_done.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_inventory.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_note.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_photo.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_keypad.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_012_door.png 1280 720")
  set_tests_properties(rooms.Room_012.screenshots PROPERTIES FIXTURES_REQUIRED Room_012)
endif()
