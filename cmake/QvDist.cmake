# The Windows folder users copy: dist/Quorvela/Quorvela.exe and dist/Quorvela/模块/Pixfarrow.dll,
# and a zip of those two beside the folder (QvDistZip.cmake).
set(QV_DIST_ZIP ${CMAKE_BINARY_DIR}/dist/Quorvela.zip)
add_custom_command(OUTPUT ${QV_DIST_ZIP}
  COMMAND ${CMAKE_COMMAND} -DDIST=${CMAKE_BINARY_DIR}/dist -DZIP=${QV_DIST_ZIP}
          -P ${CMAKE_CURRENT_LIST_DIR}/QvDistZip.cmake
  DEPENDS Quorvela Pixfarrow ${CMAKE_CURRENT_LIST_DIR}/QvDistZip.cmake
  COMMENT "Packing dist/Quorvela.zip"
  VERBATIM)
add_custom_target(dist_zip ALL DEPENDS ${QV_DIST_ZIP})
