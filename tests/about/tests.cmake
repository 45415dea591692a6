# The Windows test reads the product's own resources, embedded here as in the exe, and
# shows the box through the real renderer.
if(WIN32)
    zt_embed_product_resources(${target})
    target_link_libraries(${target} PRIVATE zt_ui_win32)
endif()
add_test(NAME ${ZT_TEST_PREFIX}.${area} COMMAND ${target})
