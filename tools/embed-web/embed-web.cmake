# pelmora_embed_web(<target> DIR <dir> FUNCTION <qualified name> [FALLBACK <dir>] [DEPENDS ...])
# Generates a C++ source implementing an asset provider over the files of DIR and adds it to
# <target>.
find_program(PELMORA_NODE node REQUIRED)
set(PELMORA_EMBED_WEB_SCRIPT ${CMAKE_SOURCE_DIR}/tools/embed-web/embed-web.mjs)

function(pelmora_embed_web target)
  cmake_parse_arguments(E "" "DIR;FUNCTION;FALLBACK;OUTPUT" "DEPENDS" ${ARGN})
  # A folder that a build step writes (DEPENDS) is covered by that step: its file names change
  # with each build, so a list taken at configure time would name files that are gone.
  set(inputs)
  if(NOT E_DEPENDS)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${E_DIR}/*)
  endif()
  if(E_FALLBACK)
    file(GLOB_RECURSE fallback_inputs CONFIGURE_DEPENDS ${E_FALLBACK}/*)
  endif()
  add_custom_command(
    OUTPUT ${E_OUTPUT}
    COMMAND ${PELMORA_NODE} ${PELMORA_EMBED_WEB_SCRIPT} ${E_DIR} ${E_OUTPUT} ${E_FUNCTION} ${E_FALLBACK}
    DEPENDS ${PELMORA_EMBED_WEB_SCRIPT} ${inputs} ${fallback_inputs} ${E_DEPENDS}
    COMMENT "Embedding web files of ${E_DIR}"
    VERBATIM)
  target_sources(${target} PRIVATE ${E_OUTPUT})
endfunction()
