# Places the spelling dictionary beside the built program, where the splash window hands it to the
# spell-check kit: "base dictionary" / "MagicSpeller SCOWL-6 base dict" / en_US.aff and en_US.dic.
# The words come from Debian's hunspell-en-us (installed by scripts/deps.sh) rather than from the
# repository, so the large word list is never committed.
set(VELTRANE_HUNSPELL_DIR /usr/share/hunspell CACHE PATH "Folder holding the en_US Hunspell dictionary")
set(VELTRANE_DICTIONARY_DIR "${CMAKE_BINARY_DIR}/base dictionary/MagicSpeller SCOWL-6 base dict")
set(VELTRANE_DICTIONARY_FILES)
foreach(name en_US.aff en_US.dic)
  if(NOT EXISTS ${VELTRANE_HUNSPELL_DIR}/${name})
    message(FATAL_ERROR "The spelling dictionary ${VELTRANE_HUNSPELL_DIR}/${name} is missing: "
                        "install hunspell-en-us (scripts/deps.sh does) or set VELTRANE_HUNSPELL_DIR.")
  endif()
  add_custom_command(OUTPUT "${VELTRANE_DICTIONARY_DIR}/${name}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${VELTRANE_DICTIONARY_DIR}"
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELTRANE_HUNSPELL_DIR}/${name}
                             "${VELTRANE_DICTIONARY_DIR}/${name}"
                     DEPENDS ${VELTRANE_HUNSPELL_DIR}/${name} VERBATIM)
  list(APPEND VELTRANE_DICTIONARY_FILES "${VELTRANE_DICTIONARY_DIR}/${name}")
endforeach()
add_custom_target(veltrane_dictionary ALL DEPENDS ${VELTRANE_DICTIONARY_FILES})
add_dependencies(veltrane veltrane_dictionary)
