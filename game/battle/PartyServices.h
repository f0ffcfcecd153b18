#pragma once
// Unit rules that the party record and the test keys call and that the
// battle rules do not have yet, each in its least form: the skills a leaving
// ally gives back to the stock, learning every skill in a test play, and a
// database ally made ready for the roster (declared with their classes in
// data/Chara.h and data/Friend.h).
