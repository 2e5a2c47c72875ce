# The program's own icon theme "pelk": every image the program names (one
# freedesktop name a line in names.txt) is taken from the installed Breeze
# theme when the build is configured and compiled into the program as a Qt
# resource under ":/icons/pelk". So the icons show on any desktop, also on one
# without an icon theme of its own. Resolved links are copied as files.

set(PELK_ICON_SOURCE_THEME "/usr/share/icons/breeze" CACHE PATH
    "Installed icon theme the program's icons are taken from")

# The sizes the program's theme carries and the folders of the source theme
# searched for a name, in this order.
set(_pelk_icon_sizes 16 22 32 48)
set(_pelk_icon_contexts actions status apps places devices mimetypes categories emotes
    preferences emblems)

# Writes the theme and its resource file into the build folder and sets
# OUT_QRC to the resource file.
function(pelk_icon_theme OUT_QRC)
  set(names_file "${PROJECT_SOURCE_DIR}/resources/icons/names.txt")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${names_file}")
  if(NOT EXISTS "${PELK_ICON_SOURCE_THEME}/index.theme")
    message(FATAL_ERROR "The icon theme ${PELK_ICON_SOURCE_THEME} is missing; "
                        "scripts/install-deps.sh installs it (breeze-icon-theme).")
  endif()
  file(STRINGS "${names_file}" names REGEX "^[a-z0-9-]+$")
  set(theme_dir "${CMAKE_CURRENT_BINARY_DIR}/icons/pelk")
  file(REMOVE_RECURSE "${theme_dir}")
  set(entries "")
  set(missing "")
  foreach(name IN LISTS names)
    set(found FALSE)
    foreach(size IN LISTS _pelk_icon_sizes)
      foreach(context IN LISTS _pelk_icon_contexts)
        set(candidate "${PELK_ICON_SOURCE_THEME}/${context}/${size}/${name}.svg")
        if(EXISTS "${candidate}")
          file(REAL_PATH "${candidate}" source)
          configure_file("${source}" "${theme_dir}/${size}/${name}.svg" COPYONLY)
          string(APPEND entries "    <file>icons/pelk/${size}/${name}.svg</file>\n")
          set(found TRUE)
          break()
        endif()
      endforeach()
    endforeach()
    if(NOT found)
      list(APPEND missing "${name}")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "Icons missing in ${PELK_ICON_SOURCE_THEME}: ${missing}")
  endif()

  set(index "[Icon Theme]\nName=Pelk\nComment=The images of the program\n")
  string(APPEND index "Inherits=breeze,hicolor\n")
  list(JOIN _pelk_icon_sizes "," directories)
  string(APPEND index "Directories=${directories}\n")
  foreach(size IN LISTS _pelk_icon_sizes)
    string(APPEND index "\n[${size}]\nSize=${size}\nType=Fixed\n")
  endforeach()
  file(WRITE "${theme_dir}/index.theme" "${index}")

  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/pelk_icons.qrc")
  file(WRITE "${qrc}"
       "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n"
       "    <file>icons/pelk/index.theme</file>\n${entries}  </qresource>\n</RCC>\n")
  set(${OUT_QRC} "${qrc}" PARENT_SCOPE)
endfunction()
