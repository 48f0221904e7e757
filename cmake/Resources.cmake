# Copies the application's resources next to the built executable, where the program looks for
# them (the folder of the executable, never the working directory). Each subsystem that ships
# files drops them under resources/; the whole folder is mirrored beside the program.
file(GLOB_RECURSE VELTRANE_RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(VELTRANE_RESOURCE_STAMPS)
foreach(src ${VELTRANE_RESOURCE_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/resources ${src})
  set(dst ${CMAKE_BINARY_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
                     DEPENDS ${src} VERBATIM)
  list(APPEND VELTRANE_RESOURCE_STAMPS ${dst})
endforeach()
add_custom_target(veltrane_resources ALL DEPENDS ${VELTRANE_RESOURCE_STAMPS})
add_dependencies(veltrane veltrane_resources)

# The folders the user copies the questions' pictures and videos into ("Pictures" and "Video"),
# made empty beside the program when they are missing; what is in them is never touched.
add_custom_target(veltrane_media_folders ALL
                  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Pictures ${CMAKE_BINARY_DIR}/Video
                  VERBATIM)
add_dependencies(veltrane veltrane_media_folders)
