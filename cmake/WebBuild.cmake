# The web interface, built with npm before its files are embedded. PELMORA_WEB_DIST names the built
# files; PELMORA_WEB_BUILD_STAMP is the step that the embedding waits for (empty when the web
# interface is not built here).
set(PELMORA_WEB_DIST "${CMAKE_SOURCE_DIR}/web/build" CACHE PATH "The built web interface to embed")
set(PELMORA_WEB_BUILD_STAMP)
if(PELMORA_BUILD_WEB AND EXISTS ${CMAKE_SOURCE_DIR}/web/package.json)
  find_program(PELMORA_NPM npm REQUIRED)
  file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/src/* ${CMAKE_SOURCE_DIR}/web/static/*)
  file(GLOB web_configs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.json ${CMAKE_SOURCE_DIR}/web/*.js ${CMAKE_SOURCE_DIR}/web/*.ts)
  set(PELMORA_WEB_BUILD_STAMP ${CMAKE_BINARY_DIR}/web-build.stamp)
  add_custom_command(
    OUTPUT ${PELMORA_WEB_BUILD_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env PELMORA_API_BASE_URL=${PELMORA_API_BASE_URL} PELMORA_SITE_BASE_URL=${PELMORA_SITE_BASE_URL}
            PELMORA_MAKER_DOMAIN=${PELMORA_MAKER_DOMAIN} PELMORA_BLOB_PROBE_URL=${PELMORA_BLOB_PROBE_URL}
            PELMORA_SIGN_IN_PROBE_URL=${PELMORA_SIGN_IN_PROBE_URL}
            PELMORA_GOOGLE_CLIENT_ID=${PELMORA_GOOGLE_CLIENT_ID} PELMORA_GOOGLE_CLIENT_SECRET=${PELMORA_GOOGLE_CLIENT_SECRET}
            PELMORA_GOOGLE_MOBILE_CLIENT_ID=${PELMORA_GOOGLE_MOBILE_CLIENT_ID} PELMORA_GOOGLE_MOBILE_SCHEME=${PELMORA_GOOGLE_MOBILE_SCHEME}
            PELMORA_APPLE_SERVICES_ID=${PELMORA_APPLE_SERVICES_ID} PELMORA_GOOGLE_AUTH_BASE_URL=${PELMORA_GOOGLE_AUTH_BASE_URL}
            PELMORA_GOOGLE_TOKEN_BASE_URL=${PELMORA_GOOGLE_TOKEN_BASE_URL} PELMORA_APPLE_AUTH_BASE_URL=${PELMORA_APPLE_AUTH_BASE_URL}
            ${PELMORA_NPM} run build
    COMMAND ${CMAKE_COMMAND} -E touch ${PELMORA_WEB_BUILD_STAMP}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/web
    DEPENDS ${web_sources} ${web_configs}
    COMMENT "Building the web interface"
    VERBATIM)
  # Makefile generators see a custom command's output only in its own directory; the embedding
  # in native/shell reaches the build through this target.
  add_custom_target(pelmora_web_build DEPENDS ${PELMORA_WEB_BUILD_STAMP})
endif()
