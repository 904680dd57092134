# Everything the app shows and plays, linked in as two packs: `media` (pictures, sounds and fonts;
# large and seldom rebuilt) and `scenes` (QML and texts; small and quick).

find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_target_property(rcc Qt6::rcc LOCATION)
cmake_path(GET rcc PARENT_PATH qt_tools)

set(packs ${PROJECT_BINARY_DIR}/packs)
set(QUENBY_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(QUENBY_QML_MODULE ${PROJECT_BINARY_DIR}/qml/Quenby)
set(packer ${PROJECT_SOURCE_DIR}/tools/pack_resources.py)
file(MAKE_DIRECTORY ${packs} ${QUENBY_QML_MODULE})

file(GLOB art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/art/*.py)
add_custom_command(
  OUTPUT ${packs}/art.stamp
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/generate.py ${QUENBY_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E touch ${packs}/art.stamp
  DEPENDS ${art_sources}
  COMMENT "Drawing the pictures")

add_subdirectory(tools/sound)
add_custom_command(
  OUTPUT ${packs}/sound.stamp
  COMMAND quenby-soundgen ${QUENBY_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E touch ${packs}/sound.stamp
  DEPENDS quenby-soundgen
  COMMENT "Synthesising the sounds and music")

foreach(name Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf
             Inter-ExtraBold.otf EBGaramond12-Regular.otf EBGaramond12-Italic.otf NotoColorEmoji.ttf)
  find_file(font_${name} ${name} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES opentype/inter opentype/ebgaramond truetype/noto)
  list(APPEND fonts ${font_${name}})
endforeach()

file(GLOB_RECURSE scene_files CONFIGURE_DEPENDS art/*.qml src/*.qml src/*.md src/*.txt)
list(FILTER scene_files EXCLUDE REGEX "CMakeLists.txt$")

# quenby_pack(<name> ARGS <packer argument>... DEPENDS <file>...) defines the symbol
# quenby_pack_<name>. The assembler includes the bytes far faster than a compiler would read them.
function(quenby_pack name)
  cmake_parse_arguments(arg "" "" "ARGS;DEPENDS" ${ARGN})
  set(pack ${packs}/${name}.rcc)
  add_custom_command(
    OUTPUT ${pack}
    COMMAND Python3::Interpreter -B ${packer} ${qt_tools} ${pack} ${name} ${arg_ARGS}
    DEPENDS ${packer} ${arg_DEPENDS}
    COMMENT "Packing the ${name}")
  file(CONFIGURE OUTPUT ${packs}/${name}.s CONTENT [[
.section .rodata
.balign 16
.global quenby_pack_@name@
quenby_pack_@name@:
.incbin "@pack@"
.section .note.GNU-stack,"",%progbits
]] @ONLY)
  set_source_files_properties(${packs}/${name}.s PROPERTIES OBJECT_DEPENDS ${pack})
  add_library(quenby_pack_${name} STATIC ${packs}/${name}.s)
endfunction()

quenby_pack(media ARGS ${QUENBY_GENERATED} ${fonts} DEPENDS ${packs}/art.stamp ${packs}/sound.stamp)
quenby_pack(scenes ARGS ${PROJECT_SOURCE_DIR}/src ${QUENBY_QML_MODULE} ${scene_files}
            DEPENDS ${scene_files})

get_target_property(qmllint Qt6::qmllint LOCATION)
add_custom_target(
  lint-qml
  COMMAND sh -c "ls *.qml | xargs -P 8 -n 16 ${qmllint} -I .."
  WORKING_DIRECTORY ${QUENBY_QML_MODULE}
  DEPENDS quenby_pack_scenes quenby_ui
  VERBATIM)

# Registers the QML types of a header with the module, and describes them for the linter. The module
# is at Qt's own version, so that the properties of Qt's classes that came with later versions show.
function(quenby_qml_types target header)
  cmake_path(ABSOLUTE_PATH header)
  cmake_path(GET header PARENT_PATH folder)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/qml_types)
  file(GLOB qt_types ${Qt6_DIR}/../../metatypes/qt6core_*.json ${Qt6_DIR}/../../metatypes/qt6qml_*.json
       ${Qt6_DIR}/../../metatypes/qt6quick_*.json
       ${Qt6_DIR}/../../metatypes/qt6quicktemplates2_*.json)
  list(JOIN qt_types , qt_types)
  add_custom_command(
    OUTPUT ${out}_moc.cpp ${out}_registration.cpp ${QUENBY_QML_MODULE}/engine.qmltypes
    COMMAND Qt6::moc "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Qml,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
            --output-json -o ${out}_moc.cpp ${header}
    COMMAND Qt6::qmltyperegistrar --import-name=Quenby --major-version=6 --minor-version=0
            --foreign-types=${qt_types}
            --generate-qmltypes=${QUENBY_QML_MODULE}/engine.qmltypes -o ${out}_registration.cpp
            ${out}_moc.cpp.json
    DEPENDS ${header}
    COMMAND_EXPAND_LISTS VERBATIM)
  target_sources(${target} PRIVATE ${out}_moc.cpp ${out}_registration.cpp)
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
