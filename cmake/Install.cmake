# The programs find their files in ../share/spincup, so the installed tree runs from wherever it is put.

install(TARGETS spincup spincup-machine spincup-practice-server DESTINATION bin)
install(TARGETS spincup-loopback-server DESTINATION lib/spincup)
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/spincup" DESTINATION share)
install(FILES apps/spincup/spincup.desktop DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/share/spincup/ui/icons/application.png"
        DESTINATION share/icons/hicolor/128x128/apps RENAME spincup.png)
install(FILES README.md THIRD_PARTY.md DESTINATION share/doc/spincup)
