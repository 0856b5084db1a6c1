import { describe, expect, it } from 'vitest';
import { assinatura_nova } from '../formato';
import type { Assinatura, Cobranca, Situacao } from '../tipos';
import {
  escolhida_tela,
  lista_cancelar_tela,
  proximo_no_grupo_tela,
  texto_da_carta_tela,
  tipo_inicial_tela,
} from './cancelar';

const cobranca: Cobranca = { data: '2026-01-05', valor: 3990, descricao: 'NETFLIX.COM' };

function assinatura(
  id: number,
  nome: string,
  situacao: Situacao = { tipo: 'ativa' },
  apos = 0,
  duplicadas = 0,
): Assinatura {
  return {
    ...assinatura_nova(),
    id,
    nome,
    situacao,
    apos_cancelamento: Array(apos).fill(cobranca),
    duplicadas: Array(duplicadas).fill(cobranca),
  };
}

const cancelada: Situacao = { tipo: 'cancelada', em: '2026-01-01' };

describe('order of the cancel list', () => {
  it('puts the most wrong charges first, then active ones, then names in collation order', () => {
    const lista = [
      assinatura(1, 'Zeta'),
      assinatura(2, 'banana'),
      assinatura(3, 'árvore'),
      assinatura(4, 'Antiga', cancelada),
      assinatura(5, 'Pausada', { tipo: 'pausada' }),
      assinatura(6, 'Teste', { tipo: 'teste', termina: '2026-02-01' }),
      assinatura(7, 'Dobrada', { tipo: 'ativa' }, 0, 1),
      assinatura(8, 'Cobrou depois', cancelada, 2, 0),
    ];
    // By code points "Zeta" would come before "banana", and "árvore" last.
    expect(lista_cancelar_tela(lista).map((a) => a.id)).toEqual([8, 7, 3, 2, 6, 1, 4, 5]);
  });

  it('keeps the dashboard order of full ties and leaves the given list alone', () => {
    const lista = [assinatura(9, 'Mesma'), assinatura(4, 'Mesma'), assinatura(6, 'Mesma')];
    expect(lista_cancelar_tela(lista).map((a) => a.id)).toEqual([9, 4, 6]);
    const invertida = [assinatura(1, 'b'), assinatura(2, 'a')];
    lista_cancelar_tela(invertida);
    expect(invertida.map((a) => a.id)).toEqual([1, 2]);
  });
});

describe('selection', () => {
  const lista = [assinatura(3, 'a'), assinatura(7, 'b')];
  it.each([
    [7, 7],
    [null, 3],
    [99, 3],
  ])('selection %s shows subscription %s', (sel, esperado) => {
    expect(escolhida_tela(lista, sel)?.id).toBe(esperado);
  });

  it('has none with an empty list, even with an old selection', () => {
    expect(escolhida_tela([], 7)).toBeUndefined();
  });
});

describe('first letter kind', () => {
  it.each([
    ['nothing wrong', assinatura(1, 'a'), 'cancelamento'],
    ['charged after cancelling', assinatura(1, 'a', cancelada, 1), 'estorno'],
    ['charged twice', assinatura(1, 'a', { tipo: 'ativa' }, 0, 2), 'estorno'],
    ['no subscription', undefined, 'cancelamento'],
  ] as const)('%s: %s', (_caso, a, tipo) => {
    expect(tipo_inicial_tela(a)).toBe(tipo);
  });
});

it('copies the subject, an empty line, then the body', () => {
  expect(texto_da_carta_tela({ assunto: 'Assunto', texto: 'Linha 1\nLinha 2' })).toBe('Assunto\n\nLinha 1\nLinha 2');
});

describe('arrow keys in a radio group', () => {
  it.each([
    ['ArrowDown', 0, false, 1],
    ['ArrowRight', 0, false, 1],
    ['ArrowUp', 0, false, 2],
    ['ArrowLeft', 2, false, 1],
    ['ArrowDown', 2, false, 0],
    ['ArrowRight', 0, true, 2],
    ['ArrowLeft', 0, true, 1],
    ['Home', 2, false, 0],
    ['End', 0, true, 2],
    ['Tab', 1, false, null],
    ['a', 1, false, null],
  ] as const)('%s from %s (rtl %s) goes to %s', (tecla, indice, rtl, esperado) => {
    expect(proximo_no_grupo_tela(tecla, indice, 3, rtl)).toBe(esperado);
  });

  it('goes nowhere in an empty group', () => {
    expect(proximo_no_grupo_tela('ArrowDown', 0, 0, false)).toBeNull();
  });
});
