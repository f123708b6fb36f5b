#pragma once

// Qt splits large paintings and picture conversions among the threads of its global pool, and the
// window waits for them. Gives that pool, for good, the threads the system allows now (at most the
// pool's own count, and one fewer when that leaves one to the system for the rest: the Save As
// listing, a program started); the pool then never asks for another, so a thread refused later
// leaves no work undone. Returns false when the system gives none: the windows cannot paint.
bool reserver_fils_de_qt();
