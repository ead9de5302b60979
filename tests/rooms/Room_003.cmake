# Room 3, the Hearth of Hope: the walkthrough from the story to the open door, what the
# clear wrote into the save file, and the pictures taken along the way (the three camera
# points, the sampler before and after the fire, the sketch on the observe view, the safe).
room_run(Room_003 Room_003 Room_003.script)
room_save_check(cleared Room_003
  "Room_003:State=_clear|Room:ClearCount=1|Hint:OpenCount=0|Room_003/Hint1:State=open|Room_003/Hint2:State=open|Room_003/Hint3:State=open|Room_003/Hint4:State=open|Room_003/Hint5:State=open|Room_003/Hint6:State=open|Room_003/Hint7:State=open|Room_003/Hint8:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_003.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_003_p0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_p1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_p2.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_p0_fire.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_sampler_before.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_sampler_after.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_inventory.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_note.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_003_safe.png 1280 720")
  set_tests_properties(rooms.Room_003.screenshots PROPERTIES FIXTURES_REQUIRED Room_003)
endif()
