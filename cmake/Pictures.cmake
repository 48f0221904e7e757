# Draws the program's pictures into build/Resources (the project pictures' folder beside the
# executable), the skill sheets into build/Pictures, and writes the start-up sound build/splash1.aif,
# with the make-pictures tool. They are generated, never kept in the source tree; they are redrawn
# whenever the tool changes.
set(VELTRANE_PICTURES_STAMP ${CMAKE_BINARY_DIR}/Resources/.pictures-drawn)
add_custom_command(
  OUTPUT ${VELTRANE_PICTURES_STAMP}
  BYPRODUCTS ${CMAKE_BINARY_DIR}/splash1.aif
  COMMAND make-pictures ${CMAKE_BINARY_DIR}/Resources ${CMAKE_BINARY_DIR}/splash1.aif ${CMAKE_BINARY_DIR}/Pictures
  COMMAND ${CMAKE_COMMAND} -E touch ${VELTRANE_PICTURES_STAMP}
  DEPENDS make-pictures
  COMMENT "Drawing the program's pictures and start-up sound"
  VERBATIM)
add_custom_target(veltrane_pictures ALL DEPENDS ${VELTRANE_PICTURES_STAMP})
add_dependencies(veltrane veltrane_pictures)
