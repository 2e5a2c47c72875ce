#pragma once

// The texts the card-set operations show.
namespace card_texts {
inline constexpr const char* kNothingFound =
    "Unter den angegebenen Kriterien wurden keine Daten gefunden!";
inline constexpr const char* kFilterEmpty =
    "Unter der neuen Filterauswahl wurden keine Daten gefunden!\nDie Filter werden wieder auf "
    "die ursprünglichen Einstellungen\nzurückgesetzt!";
inline constexpr const char* kVanished =
    "Der Datensatz wurde in der Datenbank nicht mehr gefunden!\nDie Karteikarten werden neu "
    "geladen.";
inline constexpr const char* kSearchCaption = "Daten suchen ...";
inline constexpr const char* kExtractCaption = "Daten extrahieren ...";
inline constexpr const char* kFilterCaption = "Datenfilter ändern ...";
}  // namespace card_texts
