import { afterEach, describe, expect, test } from 'vitest';
import { abrir_pagina, assinatura, carteira_de, dia_mais, lista_realista, type Sessao } from './apoio';
import { f, foto, FOTOS, HOJE, ir, lista_pequena, parado, texto, textos } from './telas_a';

let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

async function abrir_calendario(opcoes: Parameters<typeof abrir_pagina>[0] = {}): Promise<Sessao> {
  const sessao = await abrir_pagina({ hoje: HOJE, ...opcoes });
  await ir(sessao, 'calendario');
  return sessao;
}

/** Each day card as [day, weekday, near, rows as "name|second line|right side"]. */
async function dias(s: Sessao) {
  return s.page.locator('.cal-dia').evaluateAll((cs) =>
    cs.map((c) => [
      c.querySelector('.cal-data b')?.textContent,
      c.querySelector('.cal-data span')?.textContent,
      c.classList.contains('perto'),
      [...c.querySelectorAll('.item')].map((i) =>
        [...i.querySelectorAll('.item-t > *, .item-d > *')].map((e) => e.textContent!.replace(/\u00a0/g, ' ')).join('|'),
      ),
    ]),
  );
}

describe('calendário', () => {
  test('virada do mês e do ano, duas moedas: somas por moeda, títulos de mês, dias perto', async () => {
    s = await abrir_calendario({ carteira: lista_pequena() });
    const p = s.page;
    expect(await texto(p.locator('.eyebrow'))).toBe(f('nav-calendario'));
    expect(await texto(p.locator('h1'))).toBe(f('cal-titulo'));
    expect(await textos(p.locator('.stat .sk'))).toEqual([
      'Próximos 7 dias',
      'Próximos 30 dias',
      'Próximos 60 dias',
      f('cal-cobrancas'),
    ]);
    // The currency met first comes first; a charge seven days ahead is in the 7-day sum, the one
    // eight days ahead only from the 30-day sum on.
    expect(await textos(p.locator('.stat .sv'))).toEqual([
      'R$ 121,70 + US$ 20,00',
      'R$ 161,70 + US$ 20,00',
      'R$ 443,40 + US$ 40,00',
      '17',
    ]);
    expect(await textos(p.locator('.cal-mes'))).toEqual(['dezembro de 2026', 'janeiro de 2027', 'fevereiro de 2027']);
    const todos = await dias(s);
    expect(todos.slice(0, 6)).toEqual([
      ['28', 'seg.', true, ['Netflix|Nubank final 1234|R$ 55,90']],
      ['29', 'ter.', true, ['Spotify|por mês|R$ 21,90']],
      ['30', 'qua.', true, [`Disney+|fim do teste grátis: primeira cobrança|R$ 43,90|${f('cal-teste-acaba')}`]],
      ['4', 'seg.', false, ['ChatGPT Plus|por mês|US$ 20,00']],
      ['5', 'ter.', false, ['Jornal|por semana|R$ 10,00']],
      ['12', 'ter.', false, ['Jornal|por semana|R$ 10,00']],
    ]);
    expect(todos).toHaveLength(17);
    expect(await p.locator('.cal-dia .txt-perigo').count()).toBe(1);
    // Headings stand right before the first day of their month.
    const ordem = await p.locator('.cal > *').evaluateAll((es) =>
      es.map((e) => (e.classList.contains('cal-mes') ? e.textContent : e.querySelector('.cal-data b')!.textContent)),
    );
    expect(ordem.slice(0, 5)).toEqual(['dezembro de 2026', '28', '29', '30', 'janeiro de 2027']);
    expect(s.nomes()).toEqual(['sobre', 'definir_idioma', 'ver']);
    expect(s.erros).toEqual([]);
  });

  test('duas cobranças no mesmo dia num cartão só, a maior primeiro; perto até o terceiro dia; mês sem cobrança sem título', async () => {
    const hoje = '2027-04-28';
    const d = (n: number) => dia_mais(hoje, n);
    s = await abrir_calendario({
      hoje,
      carteira: carteira_de([
        assinatura(1, { nome: 'Menor', valor: 1000, proxima: d(2), periodo: 'anual' }),
        assinatura(2, { nome: 'Maior', valor: 3000, proxima: d(2), periodo: 'anual' }),
        assinatura(3, { nome: 'Maio', valor: 500, proxima: d(4), periodo: 'anual' }),
        assinatura(5, { nome: 'Três', valor: 200, proxima: d(3), periodo: 'anual' }),
        assinatura(4, { nome: 'Fim', valor: 700, proxima: d(58), periodo: 'anual' }),
      ]),
    });
    expect(await textos(s.page.locator('.cal-mes'))).toEqual(['abril de 2027', 'maio de 2027', 'junho de 2027']);
    expect(await dias(s)).toEqual([
      ['30', 'sex.', true, ['Maior|por ano|R$ 30,00', 'Menor|por ano|R$ 10,00']],
      ['1', 'sáb.', true, ['Três|por ano|R$ 2,00']],
      ['2', 'dom.', false, ['Maio|por ano|R$ 5,00']],
      ['25', 'sex.', false, ['Fim|por ano|R$ 7,00']],
    ]);
    expect(await textos(s.page.locator('.stat .sv'))).toEqual(['R$ 47,00', 'R$ 47,00', 'R$ 54,00', '5']);
  });

  test('nenhuma cobrança: zero na moeda da primeira assinatura, ou na do idioma com a lista vazia', async () => {
    s = await abrir_calendario({
      carteira: carteira_de([
        assinatura(1, { nome: 'Velha', valor: 1000, moeda: 'USD', proxima: HOJE, situacao: { tipo: 'pausada' } }),
      ]),
    });
    const p = s.page;
    expect(await textos(p.locator('.stat .sv'))).toEqual(['US$ 0,00', 'US$ 0,00', 'US$ 0,00', '0']);
    expect(await texto(p.locator('.card.vazio'))).toBe('Nenhuma cobrança prevista nos próximos 60 dias.');
    expect(await p.locator('.cal').count()).toBe(0);
    await s.fechar();

    s = await abrir_calendario({ idioma: 'de' });
    expect(await textos(s.page.locator('.stat .sv'))).toEqual(['0,00 €', '0,00 €', '0,00 €', '0']);
  });

  test('um clique ou Enter numa cobrança abre o editor dela; o foco volta', async () => {
    s = await abrir_calendario({ carteira: lista_pequena() });
    const p = s.page;
    await p.locator('.cal-dia .item', { hasText: 'Disney+' }).first().click();
    await parado(p);
    expect(await texto(p.locator('.modal h3'))).toBe('Disney+');
    await p.locator('.pay-x').click();
    await expect.poll(() => p.locator('.modal').count()).toBe(0);

    const kindle = p.locator('.cal-dia .item', { hasText: 'Kindle' });
    await kindle.focus();
    await p.keyboard.press('Enter');
    await parado(p);
    expect(await texto(p.locator('.modal h3'))).toBe('Kindle');
    await p.locator('.pay-x').focus();
    await p.keyboard.press('Space');
    await expect.poll(() => p.locator('.modal').count()).toBe(0);
    expect(await kindle.evaluate((e) => e === document.activeElement)).toBe(true);
  });

  test('ja e ar: títulos de mês, dias da semana e somas no formato do idioma', async () => {
    s = await abrir_calendario({ carteira: lista_pequena(), idioma: 'ja' });
    expect(await textos(s.page.locator('.cal-mes'))).toEqual(['2026年12月', '2027年1月', '2027年2月']);
    expect(await texto(s.page.locator('.cal-data span').first())).toBe('月');
    expect(await texto(s.page.locator('.stat .sv').first())).toBe('R$121.70 + $20.00');
    await s.fechar();

    s = await abrir_calendario({ carteira: lista_pequena(), idioma: 'ar', tema: 'escuro' });
    const p = s.page;
    const meses = await textos(p.locator('.cal-mes'));
    expect(meses).toHaveLength(3);
    expect(meses[0]).toContain('2026');
    expect(meses.join('')).not.toMatch(/[\u0660-\u0669]/);
    expect(await p.locator('.stat .sv').first().textContent()).toBe('\u2066R$121.70\u2069 + \u2066$20.00\u2069');
    expect(await p.locator('.cal-data b').first().textContent()).toBe('28');
    expect(s.erros).toEqual([]);
  });

  test.each(FOTOS)('fotos com a lista realista (%s, %s)', async (idioma, tema) => {
    const hoje = '2026-12-17';
    s = await abrir_pagina({ carteira: lista_realista(hoje), hoje, idioma, tema });
    await ir(s, 'calendario');
    await foto(s, `calendario-${idioma}-${tema}`);
    await s.page.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight / 2));
    await foto(s, `calendario-${idioma}-${tema}-meio`);
    expect(s.erros).toEqual([]);
  });
});
