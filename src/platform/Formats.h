#pragma once

#include <string>
#include <string_view>

#include "platform/StoredDateTime.h"

namespace Engine {

/// The display format "N0": the integer with the current culture's grouping separator every
/// three digits and no decimals ("1,234,567"; "-1,234").
std::string FormatN0(long long value);
/// Plain decimal, for counters and prices ("1234567").
std::string FormatDecimal(long long value);

/// The text without blanks (spaces, tabs, carriage returns, line feeds) at either end.
std::string_view TrimBlanks(std::string_view text);

/// The current culture's grouping separator ("," until set; reset by ClassState::ResetAll()).
void SetCultureGroupSeparator(std::string separator);
const std::string& CultureGroupSeparator();

}  // namespace Engine
