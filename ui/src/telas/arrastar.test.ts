import { describe, expect, it, vi } from 'vitest';
import { ouvir_ate_parar } from './arrastar';

/** A listening that is set up only when the test says so, like the shell's. */
function ouvir_adiado() {
  let soltar: (c: string[]) => void = () => {};
  let pairar: (s: boolean) => void = () => {};
  let pronto: (parar: () => void) => void = () => {};
  const parar = vi.fn();
  const ouvir = (ao_soltar: (c: string[]) => void, ao_pairar: (s: boolean) => void) => {
    soltar = ao_soltar;
    pairar = ao_pairar;
    return new Promise<() => void>((r) => (pronto = r));
  };
  return {
    ouvir,
    parar,
    chegar: async () => {
      pronto(parar);
      await Promise.resolve();
      await Promise.resolve();
    },
    soltar: (c: string[]) => soltar(c),
    pairar: (s: boolean) => pairar(s),
  };
}

describe('listening to drops', () => {
  it('ends a listening that arrives after the screen went away', async () => {
    const f = ouvir_adiado();
    const ao_soltar = vi.fn();
    const sair = ouvir_ate_parar(f.ouvir, ao_soltar, vi.fn());
    sair();
    expect(f.parar).not.toHaveBeenCalled();
    await f.chegar();
    expect(f.parar).toHaveBeenCalledTimes(1);
    f.soltar(['/x.ofx']);
    expect(ao_soltar).not.toHaveBeenCalled();
  });

  it('hands events on while shown and ends the listening once when the screen goes', async () => {
    const f = ouvir_adiado();
    const ao_soltar = vi.fn();
    const ao_pairar = vi.fn();
    const sair = ouvir_ate_parar(f.ouvir, ao_soltar, ao_pairar);
    await f.chegar();
    f.pairar(true);
    f.soltar(['/a.csv', '/b.ofx']);
    expect(ao_pairar).toHaveBeenCalledWith(true);
    expect(ao_soltar).toHaveBeenCalledWith(['/a.csv', '/b.ofx']);
    sair();
    sair();
    expect(f.parar).toHaveBeenCalledTimes(1);
    f.pairar(true);
    expect(ao_pairar).toHaveBeenCalledTimes(1);
  });

  it('survives a shell that cannot listen', async () => {
    const sair = ouvir_ate_parar(() => Promise.reject('no shell'), vi.fn(), vi.fn());
    await Promise.resolve();
    expect(sair).not.toThrow();
  });
});
