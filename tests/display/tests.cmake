# The windows at three display DPIs, each run in a Wine prefix of these tests' own, since
# they change its display settings. The executable carries the product's resources (its
# manifest above all), as zenitrack.exe does.
zt_embed_product_resources(${target})
target_link_libraries(${target} PRIVATE zt_ui_win32 setupapi uxtheme)
foreach(dpi 96 144 192)
    set(shots)
    if(dpi EQUAL 144)
        set(shots --shots ${CMAKE_BINARY_DIR}/display-shots-144)
    endif()
    add_test(NAME ${ZT_TEST_PREFIX}.${area}.${dpi}
             COMMAND ${dir}/run-at-dpi ${CMAKE_BINARY_DIR}/wineprefix-display ${dpi} ${shots}
                     $<TARGET_FILE:${target}>)
    set_tests_properties(${ZT_TEST_PREFIX}.${area}.${dpi} PROPERTIES
                         RESOURCE_LOCK wineprefix-display TIMEOUT 300)
endforeach()
