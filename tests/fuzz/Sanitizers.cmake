# Included by the root before any target exists, so that AddressSanitizer, UBSan and the
# fuzzer's coverage reach every target, JUCE's code included.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(VELKARON_SANITIZER_IGNORELIST ${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignorelist.txt)
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link
                    -fsanitize-ignorelist=${VELKARON_SANITIZER_IGNORELIST} -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)

# ccache does not look into the ignore list; with its hash among the flags an edit rebuilds.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELKARON_SANITIZER_IGNORELIST})
file(MD5 ${VELKARON_SANITIZER_IGNORELIST} VELKARON_SANITIZER_IGNORELIST_MD5)
add_compile_definitions(VELKARON_SANITIZER_IGNORELIST_MD5=${VELKARON_SANITIZER_IGNORELIST_MD5})
