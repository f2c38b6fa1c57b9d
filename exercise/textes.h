// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts the exercise shows, as the pupil reads them.
namespace planibus::textes {

inline constexpr const char* consignePlacer =
    "Déplacer le point A pour que ses coordonnées soient :";
inline constexpr const char* consigneLire = "Quelles sont les coordonnées du point A ?";
inline constexpr const char* consigneCorrection = "Cliquez à nouveau sur OK pour continuer.";

inline constexpr const char* placementFaux = "Non, regardez la reponse...";
inline constexpr const char* lectureFausse = "Non. Voici la réponse : les coordonnées de A sont ";
inline constexpr const char* finDePhrase = ".";

inline constexpr const char* scoreDebut = "C'est terminé. Votre score est ";
inline constexpr const char* scoreFin = " sur 10";

} // namespace planibus::textes
