#pragma once

// The options of the hydrocarbon risk window, in their order: the pathway whose risks it shows
// (`SelIng` ... `SelVapApeFalda`) and the receptor (`Option1` children, `Option2` adults,
// `Option3` workers). Its export and its report name them the same way.
enum class PercorsoIdrocarburi {
    Ingestione, Contatto, PolvereIndoor, PolvereAperto, VaporiIndoorSS, VaporiApertoSS, VaporiIndoorSP,
    VaporiApertoSP, VaporiIndoorFalda, VaporiApertoFalda
};
enum class RecettoreIdrocarburi { Bambini, Adulti, Lavoratori };
