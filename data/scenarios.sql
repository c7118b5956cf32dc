-- The statistics scenarios of the statistics step: 2, 3, 6, 7 write the descriptive statistics of
-- soil, groundwater, leaching test and leaching test above 2 mm; 8, 9, 10, 11 their percentiles.
--
-- Each reads a view of the marked rows of ContaminantiSelezionati: the statistics step reads only
-- the groups whose mark is 1, so the other rows are not analysed at all. Soil is analysed as
-- sampled (ConcSuoloTQ), the concentration the representative sample search compares, so the
-- sample found lies at the statistic it stands for.
--
-- The percentile views carry the medium's statistics mark under the name SuperamentoLiv1, the
-- column the statistics window selects on: the percentiles of a group are those of exactly the
-- samples of its statistics row, also for a contaminant marked only through its group.

CREATE VIEW "InputStatisticheSuoli" AS
    SELECT "CodiceCatastaleZona", "IDContaminante", "EseguiStatisticheSuoli", "TipoSuolo", "ConcSuoloTQ"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheSuoli" = 1;

CREATE VIEW "InputStatisticheFalda" AS
    SELECT "CodiceCatastaleZona", "IDContaminante", "EseguiStatisticheFalda", "ConcFalda"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheFalda" = 1;

CREATE VIEW "InputStatisticheEluato" AS
    SELECT "CodiceCatastaleZona", "IDContaminante", "EseguiStatisticheEluato", "ConcEluato"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheEluato" = 1;

CREATE VIEW "InputStatisticheEluato2mm" AS
    SELECT "CodiceCatastaleZona", "IDContaminante", "EseguiStatisticheEluato2mm", "ConcEluato2mm"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheEluato2mm" = 1;

CREATE VIEW "InputPercentiliSuolo" AS
    SELECT "IDContaminante", "CodiceCatastaleZona", "EseguiStatisticheSuoli" AS "SuperamentoLiv1", "TipoSuolo",
           "ConcSuoloTQ"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheSuoli" = 1;

CREATE VIEW "InputPercentiliFalda" AS
    SELECT "IDContaminante", "CodiceCatastaleZona", "EseguiStatisticheFalda" AS "SuperamentoLiv1", "ConcFalda"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheFalda" = 1;

CREATE VIEW "InputPercentiliEluato" AS
    SELECT "IDContaminante", "CodiceCatastaleZona", "EseguiStatisticheEluato" AS "SuperamentoLiv1", "ConcEluato"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheEluato" = 1;

CREATE VIEW "InputPercentiliEluato2mm" AS
    SELECT "IDContaminante", "CodiceCatastaleZona", "EseguiStatisticheEluato2mm" AS "SuperamentoLiv1",
           "ConcEluato2mm"
    FROM "ContaminantiSelezionati" WHERE "EseguiStatisticheEluato2mm" = 1;

INSERT INTO "USysZelmarScenarios" ("Scenario_ID", "Scenario_Description", "Scenario_Analysis_Type",
    "Scenario_Analysis_SubType", "Scenario_Input_Table_Name", "Scenario_Output_Table1_Name",
    "Scenario_Output_Table2_Name", "MissingType", "MissingEqual", "MissingHigh", "MissingLow", "Scenario_Version")
VALUES
    (2, 'Statistiche suoli', 'P', 'Describe', 'InputStatisticheSuoli', 'StatisticheSuoli', '', '0', 0, 0, 0, '1'),
    (3, 'Statistiche falda', 'P', 'Describe', 'InputStatisticheFalda', 'StatisticheFalda', '', '0', 0, 0, 0, '1'),
    (6, 'Statistiche eluato', 'P', 'Describe', 'InputStatisticheEluato', 'StatisticheEluato', '', '0', 0, 0, 0, '1'),
    (7, 'Statistiche eluato sopra 2 mm', 'P', 'Describe', 'InputStatisticheEluato2mm', 'StatisticheEluato2mm', '',
        '0', 0, 0, 0, '1'),
    (8, 'Percentili suolo', 'P', 'Percentiles', 'InputPercentiliSuolo', 'PercentiliSuolo', '', '0', 0, 0, 0, '1'),
    (9, 'Percentili falda', 'P', 'Percentiles', 'InputPercentiliFalda', 'PercentiliFalda', '', '0', 0, 0, 0, '1'),
    (10, 'Percentili eluato', 'P', 'Percentiles', 'InputPercentiliEluato', 'PercentiliEluato', '', '0', 0, 0, 0,
        '1'),
    (11, 'Percentili eluato sopra 2 mm', 'P', 'Percentiles', 'InputPercentiliEluato2mm', 'PercentiliEluato2mm', '',
        '0', 0, 0, 0, '1');

-- Every option is filled, so the loader never meets a Null. The descriptive scenarios ask for the
-- range ("Maximum"), the sample variance, the deciles ("90_Percentile") and the 95 % t band of the
-- mean ("95%_Upper"); the percentile scenarios for the percentiles 1 to 99 (type "P"). The options
-- of the other analyses hold their neutral values.
WITH "OpzioniScenari" ("Scenario_ID", "Range", "VarStd", "Percentile", "PercentileRadio", "CI", "CI95") AS (VALUES
    (2, 1, 1, 1, 'Deciles', 1, 1), (3, 1, 1, 1, 'Deciles', 1, 1), (6, 1, 1, 1, 'Deciles', 1, 1),
    (7, 1, 1, 1, 'Deciles', 1, 1),
    (8, 0, 0, 0, 'Percentiles', 0, 0), (9, 0, 0, 0, 'Percentiles', 0, 0), (10, 0, 0, 0, 'Percentiles', 0, 0),
    (11, 0, 0, 0, 'Percentiles', 0, 0))
INSERT INTO "USysZelmarOptions" ("Scenario_ID", "CI", "CI95", "FreqN", "FreqP", "Mean", "Mode", "Percentile", "Range",
    "Skew", "Sum", "TTestMean", "VarStd", "CIStdDev", "FreqInit", "FreqWidth", "TTestValue", "CITypeRadio",
    "FreqDispRadio", "FreqGroupRadio", "FreqIncRadio", "PercentileRadio", "VarNRadio", "CIUser", "InterV", "FreqSum",
    "CountXY", "MeanXY", "CorrXY", "TTest", "MCnt", "MMis", "MMean", "MDev", "MCov", "MCor", "MR2", "MT", "MProb",
    "MProbTail", "RegressType", "RAnova", "RYInt", "RPoly", "XType", "XRowPCnt", "XColPcnt", "XTotPcnt",
    "XExpectPcnt", "XExpect", "XChi", "ChiAll", "ChiIgnoreBlanks", "ChiDetail", "FitUniform", "FitNormal",
    "FitPoisson", "SignMean", "SignMedian", "SignCustom", "SignValue", "NPPair_Sign", "NPPair_Wilcoxon",
    "NPPair_Spearman", "NPFriedmanDetail", "NPKruskalDetail", "NPTwoType", "GroupIgnoreBlanks", "GroupDetail")
SELECT "Scenario_ID", "CI", "CI95", 0, 0, 0, 0, "Percentile", "Range",
    0, 0, 0, "VarStd", 0, 0, 1, 0, 't',
    'Count', 'Default', 'Lower', "PercentileRadio", 'N-1', 0, 10, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    '2', 'S', 0, 1, 2, 'Count', 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 'Mann', 0, 0
FROM "OpzioniScenari";

-- One value field after the group fields, in this order.
INSERT INTO "USysZelmarFields" ("Scenario_ID", "FieldDef_Name", "FieldDef_Choice", "Fielddef_ordinal_position")
VALUES
    (2, 'CodiceCatastaleZona', 'G', 1), (2, 'IDContaminante', 'G', 2), (2, 'EseguiStatisticheSuoli', 'G', 3),
    (2, 'TipoSuolo', 'G', 4), (2, 'ConcSuoloTQ', 'X', 5),
    (3, 'CodiceCatastaleZona', 'G', 1), (3, 'IDContaminante', 'G', 2), (3, 'EseguiStatisticheFalda', 'G', 3),
    (3, 'ConcFalda', 'X', 4),
    (6, 'CodiceCatastaleZona', 'G', 1), (6, 'IDContaminante', 'G', 2), (6, 'EseguiStatisticheEluato', 'G', 3),
    (6, 'ConcEluato', 'X', 4),
    (7, 'CodiceCatastaleZona', 'G', 1), (7, 'IDContaminante', 'G', 2), (7, 'EseguiStatisticheEluato2mm', 'G', 3),
    (7, 'ConcEluato2mm', 'X', 4),
    (8, 'IDContaminante', 'G', 1), (8, 'CodiceCatastaleZona', 'G', 2), (8, 'SuperamentoLiv1', 'G', 3),
    (8, 'TipoSuolo', 'G', 4), (8, 'ConcSuoloTQ', 'X', 5),
    (9, 'IDContaminante', 'G', 1), (9, 'CodiceCatastaleZona', 'G', 2), (9, 'SuperamentoLiv1', 'G', 3),
    (9, 'ConcFalda', 'X', 4),
    (10, 'IDContaminante', 'G', 1), (10, 'CodiceCatastaleZona', 'G', 2), (10, 'SuperamentoLiv1', 'G', 3),
    (10, 'ConcEluato', 'X', 4),
    (11, 'IDContaminante', 'G', 1), (11, 'CodiceCatastaleZona', 'G', 2), (11, 'SuperamentoLiv1', 'G', 3),
    (11, 'ConcEluato2mm', 'X', 4);
