# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package's copyright file (machine-readable format 1.0) and
# changelog, written at configure time from the tree's own licence facts: the
# code's licence, .reuse/dep5's paragraphs, the AppStream metadata's CC0 and the
# Manrope font that the program embeds, with its licence as Debian ships it.
# Sets NUBO_DEB_COPYRIGHT and NUBO_DEB_CHANGELOG to the files written.

set(nubo_deb_dir "${CMAKE_CURRENT_BINARY_DIR}/debian")
file(MAKE_DIRECTORY "${nubo_deb_dir}")
set(nubo_dep5 "${PROJECT_SOURCE_DIR}/.reuse/dep5")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${nubo_dep5}" "${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt" "${NUBO_FONT_LICENSE}")

# A licence text as a copyright file's paragraph body: every line indented, an
# empty line as " .".
function(nubo_deb_license_body file out)
  file(READ "${file}" text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n\n+$" "\n" text "${text}")
  string(REGEX REPLACE "^\n+" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n $" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(holder "2026 The Nubo developers")
string(CONCAT copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Nubo\n"
  "Upstream-Contact: ${CPACK_PACKAGE_CONTACT}\n"
  "Source: ${NUBO_SITE_URL}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${holder}\n"
  "License: GPL-3.0-or-later\n")

# .reuse/dep5's paragraphs as they are, without its header and comments.
file(READ "${nubo_dep5}" dep5)
string(REGEX REPLACE "(^|\n)#[^\n]*" "" dep5 "${dep5}")
string(FIND "${dep5}" "\nFiles:" first)
if(first LESS 0)
  message(FATAL_ERROR "${nubo_dep5} has no Files paragraph")
endif()
string(SUBSTRING "${dep5}" ${first} -1 dep5)
string(REGEX REPLACE "\n\n+" "\n\n" dep5 "${dep5}")
string(REGEX REPLACE "\n\n$" "\n" dep5 "${dep5}")
string(APPEND copyright "${dep5}")

string(APPEND copyright "\n"
  "Files: desktop/*.metainfo.xml.in\n"
  "Copyright: ${holder}\n"
  "License: CC0-1.0\n")

# Manrope: its holders and licence text from the font package's own copyright file.
file(READ "${NUBO_FONT_LICENSE}" font_copyright)
if(NOT font_copyright MATCHES "\nCopyright: ([^\n]*(\n [^\n]*)*)\nLicense: OFL-1.1\n(( [^\n]*\n)+)")
  message(FATAL_ERROR "${NUBO_FONT_LICENSE} does not name Manrope's holders and OFL-1.1 text")
endif()
set(font_holders "${CMAKE_MATCH_1}")
set(font_license "${CMAKE_MATCH_3}")
string(APPEND copyright "\n"
  "Files: assets/fonts/Manrope-*.ttf\n"
  "Copyright: ${font_holders}\n"
  "License: OFL-1.1\n"
  "Comment: The font files of Debian's fonts-manrope, embedded in the program's resources.\n")

nubo_deb_license_body("${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt" cc_by_sa)
string(APPEND copyright "\n"
  "License: GPL-3.0-or-later\n"
  " This program is free software: you can redistribute it and/or modify\n"
  " it under the terms of the GNU General Public License as published by\n"
  " the Free Software Foundation, either version 3 of the License, or\n"
  " (at your option) any later version.\n"
  " .\n"
  " This program is distributed in the hope that it will be useful,\n"
  " but WITHOUT ANY WARRANTY; without even the implied warranty of\n"
  " MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the\n"
  " GNU General Public License for more details.\n"
  " .\n"
  " On Debian systems, the complete text of the GNU General Public License\n"
  " version 3 can be found in \"/usr/share/common-licenses/GPL-3\".\n"
  "\n"
  "License: CC0-1.0\n"
  " On Debian systems, the complete text of the Creative Commons CC0 1.0\n"
  " Universal licence can be found in \"/usr/share/common-licenses/CC0-1.0\".\n"
  "\n"
  "License: CC-BY-SA-4.0\n"
  "${cc_by_sa}"
  "\n"
  "License: OFL-1.1\n"
  "${font_license}")

set(NUBO_DEB_COPYRIGHT "${nubo_deb_dir}/copyright")
file(WRITE "${NUBO_DEB_COPYRIGHT}" "${copyright}")

# The changelog: one entry for this version, dated as the AppStream release.
set(NUBO_RELEASE_DATE "Tue, 15 Dec 2026 00:00:00 +0000")
string(CONCAT changelog
  "nubo (${PROJECT_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * Release ${PROJECT_VERSION}.\n"
  "\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${NUBO_RELEASE_DATE}\n")
file(WRITE "${nubo_deb_dir}/changelog" "${changelog}")
# Compressed as dpkg does it: best compression, no name or time stamp in the header.
set(NUBO_DEB_CHANGELOG "${nubo_deb_dir}/changelog.gz")
execute_process(COMMAND gzip -9nc "${nubo_deb_dir}/changelog"
  OUTPUT_FILE "${NUBO_DEB_CHANGELOG}" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${nubo_deb_dir}/changelog")
endif()
