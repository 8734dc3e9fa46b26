#pragma once

#include "ReflectError.h"
#include "Token.h"

#include <string>
#include <vector>

// Splits a header into tokens. Comments and preprocessor lines are dropped: the generator reads
// declarations, and both branches of a conditional declare the same reflected members here.
// The token list always ends with an End token.
bool Tokenize(const std::string& File, const std::string& Text, std::vector<FToken>& OutTokens,
              FReflectError& OutError);
