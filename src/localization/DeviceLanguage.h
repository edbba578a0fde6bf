// The device languages the game tells apart, in the order its language tables were first keyed
// by, and the mapping from the platform's locale (ISO 639 code and territory) to them.
#pragma once

#include "platform/device/SystemLanguage.h"

namespace whirl {

/// The numbers are part of the contract: GetISOCODE indexes its table by them.
enum class DeviceLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

/// The language of a locale. Chinese goes by territory (CN, SG: Simplified; TW, HK, MO:
/// Traditional; none or another: plain Chinese); the old and the split codes count as their
/// language (iw for Hebrew, in for Indonesian, nb and nn for Norwegian, sr, hr and bs for
/// Serbo-Croatian). Anything not listed is Unknown.
DeviceLanguage ToDeviceLanguage(const LanguageId& id);

}  // namespace whirl
