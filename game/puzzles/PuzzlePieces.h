/*
 * A table of piece kinds, each turned into its own script class by passing it to PlacedPiece as a
 * template argument. The kinds of a group share one saved counter, so its value tells how many
 * placements the group has had, not which pieces made them. The kinds are inline so that each is
 * one object across the program, and its class is therefore the same type in every source file.
 */
#pragma once

#include "game/puzzles/PlacedPiece.h"

namespace umbra {

// The books of the library shelf, the cables of the server rack and the masks of the mannequins.
inline constexpr PieceKind kBook1{"Book_1_Puzzle", "Book_1_Movable", "Book_1_Fixed", "Book_Fixed",
                                  keys::Puzzle_Book_Fixed_Number};
// The values are positional, in the order of PieceKind's members. The books differ in slot tag and
// picture fields, and share the sound field's name and the counter.
inline constexpr PieceKind kBook2{"Book_2_Puzzle", "Book_2_Movable", "Book_2_Fixed", "Book_Fixed",
                                  keys::Puzzle_Book_Fixed_Number};
inline constexpr PieceKind kBook3{"Book_3_Puzzle", "Book_3_Movable", "Book_3_Fixed", "Book_Fixed",
                                  keys::Puzzle_Book_Fixed_Number};
inline constexpr PieceKind kBook4{"Book_4_Puzzle", "Book_4_Movable", "Book_4_Fixed", "Book_Fixed",
                                  keys::Puzzle_Book_Fixed_Number};

// The last two members are left at their defaults, as for the books: no mask is needed and the
// piece logs that it is ready. The five cables, each placed once, add 5 to their counter.
inline constexpr PieceKind kCableBlue{"Ethernet_Socket_Blue", "Cable_Blue_Movable", "Cable_Blue_Fixed",
                                      "Cable_Fixed", keys::Puzzle_Cables_Fixed_Number};
inline constexpr PieceKind kCableOrange{"Ethernet_Socket_Orange", "Cable_Orange_Movable",
                                        "Cable_Orange_Fixed", "Cable_Fixed",
                                        keys::Puzzle_Cables_Fixed_Number};
inline constexpr PieceKind kCableGray{"Ethernet_Socket_Gray", "Cable_Gray_Movable", "Cable_Gray_Fixed",
                                      "Cable_Fixed", keys::Puzzle_Cables_Fixed_Number};
inline constexpr PieceKind kCablePurple{"Ethernet_Socket_Purple", "Cable_Purple_Movable",
                                        "Cable_Purple_Fixed", "Cable_Fixed",
                                        keys::Puzzle_Cables_Fixed_Number};
inline constexpr PieceKind kCableYellow{"Ethernet_Socket_Yellow", "Cable_Yellow_Movable",
                                        "Cable_Yellow_Fixed", "Cable_Fixed",
                                        keys::Puzzle_Cables_Fixed_Number};

// Masks share their field names and differ only in the mannequin's tag. The closing true and false
// are needsYelvaMask and saysReady. The tag is kept as a view, so it has to outlive the kind, as a
// string literal does.
inline constexpr PieceKind kMask(std::string_view mannequinTag) {
    return {mannequinTag, "Mask_Movable", "Mask_Fixed", "Mask_Fixed_Audio", keys::Puzzle_Masks_Fixed_Number,
            true,         false};
}
inline constexpr PieceKind kMaskBelor = kMask("Belor_Manquin");
inline constexpr PieceKind kMaskBelorFather = kMask("BelorFather_Manquin");
inline constexpr PieceKind kMaskDarvikFather = kMask("DarvikFather_Manquin");
inline constexpr PieceKind kMaskDarvikSis = kMask("DarvikSister_Manquin");
// Yelva's own mask is held to the same found flag as the others.
inline constexpr PieceKind kMaskYelva = kMask("Yelva_Manquin");

using Book_Puzzle_1 = PlacedPiece<kBook1>;
using Book_Puzzle_2 = PlacedPiece<kBook2>;
using Book_Puzzle_3 = PlacedPiece<kBook3>;
using Book_Puzzle_4 = PlacedPiece<kBook4>;
using Cable_Puzzle_Blue = PlacedPiece<kCableBlue>;
using Cable_Puzzle_Orange = PlacedPiece<kCableOrange>;
using Cable_Puzzle_Gray = PlacedPiece<kCableGray>;
using Cable_Puzzle_Purple = PlacedPiece<kCablePurple>;
using Cable_Puzzle_Yellow = PlacedPiece<kCableYellow>;
using Mask_Puzzle_Belor = PlacedPiece<kMaskBelor>;
using Mask_Puzzle_BelorFather = PlacedPiece<kMaskBelorFather>;
using Mask_Puzzle_DarvikFather = PlacedPiece<kMaskDarvikFather>;
using Mask_Puzzle_DarvikSis = PlacedPiece<kMaskDarvikSis>;
using Mask_Puzzle_Yelva = PlacedPiece<kMaskYelva>;

} // namespace umbra
