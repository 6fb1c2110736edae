# Run by CTest before any test (tests/CMakeLists.txt names it in TEST_INCLUDE_FILES): every test CTest
# then starts sees only the fonts of one setting of this folder, whatever the machine has installed.
#   QUELLMAR_TEST_FONTS=droid-fallback   (the default) Droid Sans Fallback the only Chinese fallback
#   QUELLMAR_TEST_FONTS=noto-wenquanyi   Noto CJK and WenQuanYi Micro Hei as well
if("$ENV{QUELLMAR_TEST_FONTS}" STREQUAL "")
  set(ENV{QUELLMAR_TEST_FONTS} droid-fallback)
endif()
set(quellmar_fonts_file "${CMAKE_CURRENT_LIST_DIR}/$ENV{QUELLMAR_TEST_FONTS}.conf")
if(NOT EXISTS "${quellmar_fonts_file}")
  message(FATAL_ERROR "QUELLMAR_TEST_FONTS=$ENV{QUELLMAR_TEST_FONTS} names no setting: no ${quellmar_fonts_file}")
endif()
set(ENV{FONTCONFIG_FILE} "${quellmar_fonts_file}")
