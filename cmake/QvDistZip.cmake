# Packs the zip for Windows users from the deliverables alone: whatever else lies in the
# folder (the target image the program writes beside itself, a test's leftovers) stays out.
#   cmake -DDIST=DIR -DZIP=FILE -P QvDistZip.cmake        (DIR holds the folder Quorvela/)
set(files Quorvela/Quorvela.exe Quorvela/模块/Pixfarrow.dll)

# No zip at all rather than an old or half-written one.
file(REMOVE ${ZIP} ${ZIP}.part)
foreach(file ${files})
  if(NOT EXISTS ${DIST}/${file})
    message(FATAL_ERROR "missing ${DIST}/${file}")
  endif()
endforeach()
string(REPLACE ";" "\n" list "${files}")
file(WRITE ${ZIP}.list "${list}\n")
# The archiver reads file names in the locale's character set, and POSIX cannot name 模块;
# under a UTF-8 locale it stores them as UTF-8 with the zip's UTF-8 flag.
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP}.part --format=zip --files-from=${ZIP}.list
                WORKING_DIRECTORY ${DIST} RESULT_VARIABLE packed)
file(REMOVE ${ZIP}.list)
if(NOT packed EQUAL 0)
  file(REMOVE ${ZIP}.part)
  message(FATAL_ERROR "could not pack ${ZIP}")
endif()
file(RENAME ${ZIP}.part ${ZIP})
