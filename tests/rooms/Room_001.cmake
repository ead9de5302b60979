# Room 1, the Waking Room: its walkthrough from the story to the clear, what the clear
# saved, and the pictures of its two camera points and of its inventory along the way.
room_run(Room_001 Room_001 Room_001.script)
room_save_check(cleared Room_001
  "Room_001:State=_clear|Room:ClearCount=1|Room:NeedTutorial=False|Hint:OpenCount=0|Room_001/Hint1:State=open|Room_001/Hint2:State=open|Room_001/Hint3:State=open|Room_001/Hint4:State=open|Room_001/Hint5:State=open|Room_001/Hint6:State=open")
if(TARGET e2e_png_check)
  add_test(NAME rooms.Room_001.screenshots
    COMMAND ${CMAKE_COMMAND} -E chdir ${ROOMS_OUT} sh -c
            "$<TARGET_FILE:e2e_png_check> Room_001_point0.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_point0_colliders.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_point0_zoom.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_point1.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_point1_zoom.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_inventory.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_note.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_drawing.png 1280 720 && \
             $<TARGET_FILE:e2e_png_check> Room_001_door_open.png 1280 720")
  set_tests_properties(rooms.Room_001.screenshots PROPERTIES FIXTURES_REQUIRED Room_001)
endif()
