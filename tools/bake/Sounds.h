#pragma once

class Content;
class Oven;

/// Runs every sound's recipe, and levels the results against each other.
void BakeSounds(const Content& content, Oven& oven);
