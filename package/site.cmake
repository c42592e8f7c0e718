# Writes the site the package ships into SITE: the playground page and its
# files from the web build's folder WEB_SITE when that build is present, then
# every demonstration's page and the index from DSTOUR, whose index links the
# playground page when it finds it.
#
#   cmake -DDSTOUR=path -DWEB_SITE=dir -DSITE=dir -P site.cmake

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
if(EXISTS ${WEB_SITE}/play.html)
  message(STATUS "The site takes the playground page from ${WEB_SITE}")
  file(COPY ${WEB_SITE}/ DESTINATION ${SITE})
endif()
execute_process(COMMAND ${DSTOUR} --site ${SITE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dstour --site ${SITE} failed: ${status}")
endif()
