#include "AppointmentTopics.h"

const std::array<const char*, 32> AppointmentTopics{
    "Vitales Haar", "Augenpflege", "Peeling und Maske", "Ampullen und Kurpräparate",
    "Schminken - Tips und Techniken", "Make up für den besonderen Anlaß", "Hals und Decolleté",
    "Die gesunde Körperhaut", "Schöne Hände", "Fußverwöhntermin", "Sauna und Solarium",
    "Rund um die Sonne", "Urlaubsvorbereitung", "Nach dem Urlaub", "Das Baby kommt",
    "Teenager Special", "Der gepflegte Herr", "Rasurberatung", "Senioren attraktiv",
    "Faszination der Düfte", "Freude am Schenken", "Frühlingserwachen", "Weihnachtsausstellung",
    "Berufsinformation", "Richtige Ernährung", "Hautbildkontrolle", "Grundpflege", "Tiefenpflege",
    "Lippenpflege", "Aktuelles und Neuigkeiten", "Geburtstagspflege", "Vitalcheck"};
