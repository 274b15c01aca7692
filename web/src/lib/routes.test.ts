import { describe, expect, it } from 'vitest';
import { outsidePath, query, routes } from './routes';

describe('routes', () => {
  it.each([
    ['a plain id', routes.analysis('a1'), '/app/analyses/a1'],
    ['a slash, question mark and hash', routes.horse('a/b?c#d'), '/app/horses/a%2Fb%3Fc%23d'],
    // Words that a route id would read as a group or a parameter stay in the path.
    ['brackets and parentheses', routes.analysisPoints('(x)[y]'), '/app/analyses/(x)%5By%5D/points'],
    ['an empty id', routes.keptVideo(''), '/app/analyses/kept/'],
    ['the root', routes.signIn(), '/'],
  ])('keep %s in one segment', (_, address, expected) => {
    expect(address).toBe(expected);
  });

  it('encode query values, leaving out those that are not set', () => {
    expect(routes.signUpEmail(query({ email: 'a b+c@d.e' }))).toBe('/signup/email?email=a%20b%2Bc%40d.e');
    expect(routes.newAnalysis(query({ horse: undefined, kept: 'k&1' }))).toBe('/app/analyses/new?kept=k%261');
    expect(routes.newAnalysis(query({ horse: null }))).toBe('/app/analyses/new');
    // A nested address keeps its own query when it travels as a value.
    expect(routes.signIn(query({ redirect: routes.transferHorse(query({ token: 'a+b/c=' })) }))).toBe(
      '/?redirect=%2Ftransfer-horse%3Ftoken%3Da%252Bb%252Fc%253D',
    );
  });

  it('take a path from outside as it is', () => {
    expect(outsidePath('/app/horses/(x)?tab=analyses')).toBe('/app/horses/(x)?tab=analyses');
  });
});
