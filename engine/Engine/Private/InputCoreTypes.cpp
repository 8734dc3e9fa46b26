/*
 * Decides whether a key is one the engine knows, by looking its name up in a fixed table. The
 * table is turned once into a sorted list of name indices, and FKey::IsValid searches that list by
 * index, so no strings are compared per call. UPlayerInput::InputKey relies on this to refuse
 * events for unknown keys.
 */
#include "InputCoreTypes.h"

#include <algorithm>
#include <vector>

namespace
{
// Order is free, since the indices are sorted later. A key missing here has its events refused by
// UPlayerInput::InputKey; without LeftShift, for example, that key could no longer satisfy a
// mapping's bShift. The modifier names must match those spelled out in
// UPlayerInput::AreModifiersHeld.
const TCHAR* const KnownKeyNames[] = {
    TEXT("A"),
    TEXT("B"),
    TEXT("C"),
    TEXT("D"),
    TEXT("E"),
    TEXT("F"),
    TEXT("G"),
    TEXT("H"),
    TEXT("I"),
    TEXT("J"),
    TEXT("K"),
    TEXT("L"),
    TEXT("M"),
    TEXT("N"),
    TEXT("O"),
    TEXT("P"),
    TEXT("Q"),
    TEXT("R"),
    TEXT("S"),
    TEXT("T"),
    TEXT("U"),
    TEXT("V"),
    TEXT("W"),
    TEXT("X"),
    TEXT("Y"),
    TEXT("Z"),
    TEXT("Zero"),
    TEXT("One"),
    TEXT("Two"),
    TEXT("Three"),
    TEXT("Four"),
    TEXT("Five"),
    TEXT("Six"),
    TEXT("Seven"),
    TEXT("Eight"),
    TEXT("Nine"),
    TEXT("F1"),
    TEXT("F2"),
    TEXT("F3"),
    TEXT("F4"),
    TEXT("F5"),
    TEXT("F6"),
    TEXT("F7"),
    TEXT("F8"),
    TEXT("F9"),
    TEXT("F10"),
    TEXT("F11"),
    TEXT("F12"),
    TEXT("SpaceBar"),
    TEXT("Enter"),
    TEXT("Escape"),
    TEXT("Tab"),
    TEXT("BackSpace"),
    TEXT("CapsLock"),
    TEXT("LeftShift"),
    TEXT("RightShift"),
    TEXT("LeftControl"),
    TEXT("RightControl"),
    TEXT("LeftAlt"),
    TEXT("RightAlt"),
    TEXT("LeftCommand"),
    TEXT("RightCommand"),
    TEXT("Up"),
    TEXT("Down"),
    TEXT("Left"),
    TEXT("Right"),
    TEXT("Insert"),
    TEXT("Delete"),
    TEXT("Home"),
    TEXT("End"),
    TEXT("PageUp"),
    TEXT("PageDown"),
    TEXT("Pause"),
    TEXT("NumPadZero"),
    TEXT("NumPadOne"),
    TEXT("NumPadTwo"),
    TEXT("NumPadThree"),
    TEXT("NumPadFour"),
    TEXT("NumPadFive"),
    TEXT("NumPadSix"),
    TEXT("NumPadSeven"),
    TEXT("NumPadEight"),
    TEXT("NumPadNine"),
    TEXT("Multiply"),
    TEXT("Add"),
    TEXT("Subtract"),
    TEXT("Decimal"),
    TEXT("Divide"),
    TEXT("Semicolon"),
    TEXT("Equals"),
    TEXT("Comma"),
    TEXT("Underscore"),
    TEXT("Hyphen"),
    TEXT("Period"),
    TEXT("Slash"),
    TEXT("Tilde"),
    TEXT("LeftBracket"),
    TEXT("Backslash"),
    TEXT("RightBracket"),
    TEXT("Apostrophe"),
    TEXT("LeftMouseButton"),
    TEXT("RightMouseButton"),
    TEXT("MiddleMouseButton"),
    TEXT("ThumbMouseButton"),
    TEXT("ThumbMouseButton2"),
    TEXT("MouseScrollUp"),
    TEXT("MouseScrollDown"),
    TEXT("Gamepad_FaceButton_Bottom"),
    TEXT("Gamepad_FaceButton_Right"),
    TEXT("Gamepad_FaceButton_Left"),
    TEXT("Gamepad_FaceButton_Top"),
    TEXT("Gamepad_LeftShoulder"),
    TEXT("Gamepad_RightShoulder"),
    TEXT("Gamepad_LeftTrigger"),
    TEXT("Gamepad_RightTrigger"),
    TEXT("Gamepad_DPad_Up"),
    TEXT("Gamepad_DPad_Down"),
    TEXT("Gamepad_DPad_Left"),
    TEXT("Gamepad_DPad_Right"),
    TEXT("Gamepad_Special_Left"),
    TEXT("Gamepad_Special_Right"),
    TEXT("Gamepad_LeftThumbstick"),
    TEXT("Gamepad_RightThumbstick"),
};

// The known keys' name indices, sorted; made on first use.
const std::vector<int32>& KnownKeyIndices()
{
	// A function-local static is initialised once, on the first call, even with several threads,
	// and it delays making the names until a key is first checked.
	static const std::vector<int32> Indices = []
	{
		std::vector<int32> Sorted;
		for (const TCHAR* Name : KnownKeyNames)
		{
			Sorted.push_back(FName(Name).GetComparisonIndex());
		}
		// binary_search in IsValid needs ascending order. Indices are numbers given to names, so
		// table order says nothing about theirs.
		std::sort(Sorted.begin(), Sorted.end());
		return Sorted;
	}();
	return Indices;
}
} // namespace

bool FKey::IsValid() const
{
	const std::vector<int32>& Indices = KnownKeyIndices();
	// An unnamed key is rejected before the search. A key named F12 is found, while F13 is not in
	// the table and gives false.
	return !KeyName.IsNone() && std::binary_search(Indices.begin(), Indices.end(), KeyName.GetComparisonIndex());
}
