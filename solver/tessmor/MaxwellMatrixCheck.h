// What a Maxwell (short-circuit capacitance) matrix of a conductor system must
// look like. A mesh finer than the structure's gaps, or two plates that meet,
// give a solve that is right for its equations and yet no conductor system's
// matrix: a negative self capacitance, a positive mutual one.
#pragma once

namespace quor::solver {

class SquareMatrix;

// The solve's own noise in b: the largest asymmetry |b(i,j) - b(j,i)|, which
// an exact solve would not have, or a few single-precision steps of the
// largest diagonal entry when that is more.
double MaxwellMatrixNoise(const SquareMatrix& b);

// True when every diagonal entry is positive and, beyond that noise, no other
// entry is positive and no row sums to a negative value.
bool IsPhysicalMaxwellMatrix(const SquareMatrix& b);

}  // namespace quor::solver
