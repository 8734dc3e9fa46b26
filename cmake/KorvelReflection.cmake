# korvel_reflect(TARGET <target> MODULE <name> PACKAGE <path> API <macro> HEADERS <header>...
#                [INCLUDE_ROOT <dir>...] [DEPENDS <module>...])
#
# Runs the reflection generator over the module's headers, in the given order, into
# ${CMAKE_BINARY_DIR}/Generated/<MODULE>/, compiles the generated sources into <target> and puts
# that folder on its include path. Generated code includes each header by its path relative to
# the first INCLUDE_ROOT that holds it (default: the calling folder). DEPENDS names modules whose
# classes this one derives from or points to; they must be reflected by korvel_reflect as well.
#
# The generator rewrites only the files whose text changed, and a stamp file records the run, so
# an edit that leaves the declarations alone recompiles nothing downstream.
function(korvel_reflect)
	cmake_parse_arguments(PARSE_ARGV 0 Reflect "" "TARGET;MODULE;PACKAGE;API" "HEADERS;INCLUDE_ROOT;DEPENDS")
	foreach(Required TARGET MODULE PACKAGE API HEADERS)
		if(NOT Reflect_${Required})
			message(FATAL_ERROR "korvel_reflect: ${Required} is required")
		endif()
	endforeach()
	if(NOT Reflect_INCLUDE_ROOT)
		set(Reflect_INCLUDE_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
	endif()

	set(OutputDir ${CMAKE_BINARY_DIR}/Generated/${Reflect_MODULE})
	set(Headers)
	set(Sources ${OutputDir}/${Reflect_MODULE}.init.gen.cpp)
	set(Byproducts ${Sources} ${OutputDir}/${Reflect_MODULE}.manifest)
	foreach(Header IN LISTS Reflect_HEADERS)
		get_filename_component(HeaderPath ${Header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
		get_filename_component(HeaderName ${Header} NAME_WE)
		list(APPEND Headers ${HeaderPath})
		list(APPEND Sources ${OutputDir}/${HeaderName}.gen.cpp)
		list(APPEND Byproducts ${OutputDir}/${HeaderName}.generated.h ${OutputDir}/${HeaderName}.gen.cpp)
	endforeach()

	set(Arguments --module ${Reflect_MODULE} --package ${Reflect_PACKAGE} --api ${Reflect_API} --output ${OutputDir})
	foreach(Root IN LISTS Reflect_INCLUDE_ROOT)
		get_filename_component(RootPath ${Root} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
		list(APPEND Arguments --include-root ${RootPath})
	endforeach()
	set(Dependencies)
	foreach(Module IN LISTS Reflect_DEPENDS)
		set(Manifest ${CMAKE_BINARY_DIR}/Generated/${Module}/${Module}.manifest)
		list(APPEND Arguments --depends ${Manifest})
		list(APPEND Dependencies ${Manifest} ${Module}Reflection)
	endforeach()

	set(Stamp ${OutputDir}/${Reflect_MODULE}.reflect.stamp)
	add_custom_command(
		OUTPUT ${Stamp}
		BYPRODUCTS ${Byproducts}
		COMMAND KorvelReflect ${Arguments} ${Headers}
		COMMAND ${CMAKE_COMMAND} -E touch ${Stamp}
		DEPENDS KorvelReflect ${Headers} ${Dependencies}
		COMMENT "Reflecting module ${Reflect_MODULE}"
		VERBATIM)
	add_custom_target(${Reflect_MODULE}Reflection DEPENDS ${Stamp})
	add_dependencies(${Reflect_TARGET} ${Reflect_MODULE}Reflection)
	target_sources(${Reflect_TARGET} PRIVATE ${Sources})
	target_include_directories(${Reflect_TARGET} PUBLIC ${OutputDir})
endfunction()
