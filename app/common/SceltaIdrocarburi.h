#pragma once

// The options of the hydrocarbon risk window, in their order: the pathway whose risks it shows
// (`SelIng` ... `SelVapApeFalda`) and the receptor (`Option1` children, `Option2` adults,
// `Option3` workers). Its export and its report name them the same way.
enum class PercorsoIdrocarburi {
    Ingestione, Contatto, PolvereIndoor, PolvereAperto, VaporiIndoorSS, VaporiApertoSS, VaporiIndoorSP,
    VaporiApertoSP, VaporiIndoorFalda, VaporiApertoFalda
};
enum class RecettoreIdrocarburi { Bambini, Adulti, Lavoratori };

// The options' captions (Italian in both languages): the export's title and the report's line name them so.
inline const char* TestoPercorsoIdrocarburi(PercorsoIdrocarburi percorso) {
    switch (percorso) {
    case PercorsoIdrocarburi::Ingestione: return "Ingestione di suolo";
    case PercorsoIdrocarburi::Contatto: return "Contatto dermico";
    case PercorsoIdrocarburi::PolvereIndoor: return "Polvere indoor";
    case PercorsoIdrocarburi::PolvereAperto: return "Polvere all'aperto";
    case PercorsoIdrocarburi::VaporiIndoorSS: return "Vapori indoor Suolo superficiale";
    case PercorsoIdrocarburi::VaporiApertoSS: return "Vapori all'aperto Suolo superficiale";
    case PercorsoIdrocarburi::VaporiIndoorSP: return "Vapori indoor Suolo profondo";
    case PercorsoIdrocarburi::VaporiApertoSP: return "Vapori all'aperto Suolo profondo";
    case PercorsoIdrocarburi::VaporiIndoorFalda: return "Vapori indoor dalla falda";
    case PercorsoIdrocarburi::VaporiApertoFalda: return "Vapori all'aperto dalla falda";
    }
    return "";
}

inline const char* TestoRecettoreIdrocarburi(RecettoreIdrocarburi recettore) {
    switch (recettore) {
    case RecettoreIdrocarburi::Bambini: return "Bambini";
    case RecettoreIdrocarburi::Adulti: return "Adulti";
    case RecettoreIdrocarburi::Lavoratori: return "Lavoratori";
    }
    return "";
}
