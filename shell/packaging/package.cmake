# The Debian package: the program, its desktop entry, its icons in the hicolor theme and its AppStream
# metadata; `cpack -G DEB` in the build folder writes it. The runtime dependencies are those of the
# libraries the program links (found by dpkg-shlibdeps) and the colour-emoji font that the streak
# label needs.
include(GNUInstallDirs)

set(QUORPEL_RELEASE_DATE "2026-12-14")  # of the version in project(); the metadata lists it

string(SUBSTRING "${QUORPEL_PACKAGE_SUMMARY}" 0 1 first)
string(SUBSTRING "${QUORPEL_PACKAGE_SUMMARY}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(QUORPEL_PACKAGE_SUMMARY_SENTENCE "${first}${rest}")

set(PACKAGING_DIR "${CMAKE_CURRENT_BINARY_DIR}/packaging")
configure_file(packaging/app.desktop.in "${PACKAGING_DIR}/${QUORPEL_APP_IDENTIFIER}.desktop" @ONLY)
configure_file(packaging/app.metainfo.xml.in "${PACKAGING_DIR}/${QUORPEL_APP_IDENTIFIER}.metainfo.xml" @ONLY)

install(TARGETS quorpel-code RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PACKAGING_DIR}/${QUORPEL_APP_IDENTIFIER}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PACKAGING_DIR}/${QUORPEL_APP_IDENTIFIER}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(icon IN ITEMS "32x32.png;32x32" "128x128.png;128x128" "128x128@2x.png;256x256")
  list(GET icon 0 file)
  list(GET icon 1 size)
  install(FILES "${ICONS_DIR}/${file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps"
          RENAME "${QUORPEL_APP_IDENTIFIER}.png")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${QUORPEL_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${QUORPEL_PACKAGE_AUTHORS}")
set(CPACK_PACKAGE_CONTACT "${QUORPEL_PACKAGE_AUTHORS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUORPEL_PRODUCT_NAME}: ${QUORPEL_PACKAGE_SUMMARY}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-color-emoji")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "450 coding-interview problems on a roadmap of 18 topics, with a workspace that\n"
  "runs your Python or JavaScript against each problem's test cases. Your\n"
  "progress stays on this computer.")
set(CPACK_STRIP_FILES ON)
include(CPack)
