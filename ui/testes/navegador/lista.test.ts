import { afterEach, describe, expect, test } from 'vitest';
import { abrir_pagina, assinatura, carteira_de, dia_mais, lista_realista, type Sessao } from './apoio';
import { f, foto, FOTOS, HOJE, ir, lista_pequena, parado, texto, textos } from './telas_a';

let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

async function abrir_lista(opcoes: Parameters<typeof abrir_pagina>[0]): Promise<Sessao> {
  const sessao = await abrir_pagina({ hoje: HOJE, ...opcoes });
  await ir(sessao, 'lista');
  return sessao;
}

describe('lista', () => {
  test('linhas: ativas primeiro pelo mensal em centavos, sem converter; depois pausadas e canceladas, apagadas', async () => {
    s = await abrir_lista({ carteira: lista_pequena() });
    const p = s.page;
    expect(await texto(p.locator('h1'))).toBe(f('nav-lista-sub'));
    expect(await textos(p.locator('.fchip'))).toEqual([
      `${f('filtro-todas')} 8`,
      `${f('filtro-ativas')} 5`,
      `${f('filtro-teste')} 1`,
      'Canceladas e pausadas 2',
    ]);
    expect(await p.locator('.fchips').getAttribute('aria-label')).toBe(f('lista-filtro'));
    expect(await p.locator('.fchip[aria-pressed="true"]').count()).toBe(1);
    expect(await texto(p.locator('.fchip[aria-pressed="true"]'))).toBe(`${f('filtro-todas')} 8`);

    const linhas = p.locator('.linha');
    expect(await textos(linhas.locator('.linha-t b'))).toEqual([
      'Netflix', 'Disney+', 'Jornal', 'Spotify', 'ChatGPT Plus', 'Kindle', 'Academia', 'Globoplay',
    ]);
    expect(await textos(linhas.locator('.linha-t > span:not(.linha-tags)'))).toEqual([
      'R$ 55,90 por mês · próxima hoje · Nubank final 1234',
      'R$ 43,90 por mês · próxima em 2 dias',
      'R$ 10,00 por semana · próxima 05/01',
      'R$ 21,90 por mês · próxima amanhã',
      'US$ 20,00 por mês · próxima 04/01',
      'R$ 120,00 por ano · próxima 06/02',
      'R$ 100,00 por mês',
      'R$ 24,90 por mês',
    ]);
    expect(await textos(linhas.locator('.linha-d'))).toEqual([
      'R$ 55,90por mês',
      'R$ 43,90por mês',
      'R$ 43,33por mês',
      'R$ 21,90por mês',
      'US$ 20,00por mês',
      'R$ 10,00por mês',
      '—',
      '—',
    ]);
    expect(await textos(linhas.locator('.linha-tags'))).toEqual([
      '', 'Teste até 30/12', '', '', '', '', 'Cancelada em 28/11/2026', 'Pausada',
    ]);
    const apagadas = await linhas.evaluateAll((ls) => ls.map((l) => l.classList.contains('apagada')));
    expect(apagadas).toEqual([false, false, false, false, false, false, true, true]);
    expect(s.erros).toEqual([]);
  });

  test.each([
    [1, ['Netflix', 'Jornal', 'Spotify', 'ChatGPT Plus', 'Kindle']],
    [2, ['Disney+']],
    [3, ['Academia', 'Globoplay']],
  ])('filtro %i', async (filtro, nomes) => {
    s = await abrir_lista({ carteira: lista_pequena() });
    await s.page.locator('.fchip').nth(filtro).click();
    expect(await s.page.locator('.fchip').nth(filtro).getAttribute('aria-pressed')).toBe('true');
    expect(await textos(s.page.locator('.linha-t b'))).toEqual(nomes);
  });

  test('um filtro sem membros mostra só o aviso; a lista vazia mostra o convite com os dois botões', async () => {
    s = await abrir_lista({
      carteira: carteira_de([assinatura(1, { nome: 'Netflix', valor: 5590, proxima: dia_mais(HOJE, 3) })]),
    });
    await s.page.locator('.fchip').nth(2).click();
    expect(await texto(s.page.locator('.card.lista'))).toBe(f('lista-nada'));
    await s.fechar();

    s = await abrir_lista({});
    const p = s.page;
    expect(await textos(p.locator('.fchip .muted'))).toEqual(['0', '0', '0', '0']);
    expect(await p.locator('.card.lista').count()).toBe(0);
    expect(await textos(p.locator('.drop-b button'))).toEqual([f('vazio-ler'), f('vazio-mao')]);
    await p.getByRole('button', { name: f('vazio-mao') }).click();
    expect(await texto(p.locator('.modal h3'))).toBe(f('ed-titulo-nova'));
    await p.locator('.pay-x').click();
    await p.locator('.lista-topo .btn-primary').click();
    expect(await texto(p.locator('.modal h3'))).toBe(f('ed-titulo-nova'));
    await p.locator('.pay-x').click();
    // Reading a statement leads to the import screen, as it does from the summary.
    await p.getByRole('button', { name: f('vazio-ler') }).click();
    await p.locator('.nav-b.on', { hasText: f('nav-importar') }).waitFor();
  });

  test('depois de salvar no editor a linha muda na hora e o filtro escolhido fica', async () => {
    s = await abrir_lista({ carteira: lista_pequena() });
    const p = s.page;
    await p.locator('.fchip').nth(1).click();
    await p.locator('.linha', { hasText: 'Spotify' }).click();
    await p.getByLabel('Valor').fill('99,90');
    await p.locator('.pay-f .btn-primary').click();
    await expect.poll(() => p.locator('.modal').count()).toBe(0);
    expect(await texto(p.locator('.fchip[aria-pressed="true"]'))).toBe(`${f('filtro-ativas')} 5`);
    expect(await textos(p.locator('.linha-t b'))).toEqual(['Spotify', 'Netflix', 'Jornal', 'ChatGPT Plus', 'Kindle']);
    expect(await texto(p.locator('.linha-d').first())).toBe('R$ 99,90por mês');
    expect(s.nomes()).toEqual(['sobre', 'definir_idioma', 'ver', 'salvar']);
  });

  test('teclado: filtros e linhas com Tab, Espaço e Enter; o foco volta à linha', async () => {
    s = await abrir_lista({ carteira: lista_pequena() });
    const p = s.page;
    await p.locator('.fchip').first().focus();
    await p.keyboard.press('Tab');
    await p.keyboard.press('Space');
    expect(await texto(p.locator('.fchip[aria-pressed="true"]'))).toBe(`${f('filtro-ativas')} 5`);
    await p.keyboard.press('Tab');
    await p.keyboard.press('Tab');
    await p.keyboard.press('Tab'); // the add button
    await p.keyboard.press('Tab'); // the first row
    expect(await p.evaluate(() => document.activeElement?.querySelector('.linha-t b')?.textContent)).toBe('Netflix');
    await p.keyboard.press('Enter');
    await parado(p);
    expect(await texto(p.locator('.modal h3'))).toBe('Netflix');
    await p.locator('.pay-f').getByRole('button', { name: f('tb-fechar') }).focus();
    await p.keyboard.press('Enter');
    await expect.poll(() => p.locator('.modal').count()).toBe(0);
    expect(await p.evaluate(() => document.activeElement?.querySelector('.linha-t b')?.textContent)).toBe('Netflix');
  });

  test('ar e ja: linhas da direita para a esquerda em ar, datas e valores do idioma', async () => {
    s = await abrir_lista({ carteira: lista_pequena(), idioma: 'ja' });
    expect(await texto(s.page.locator('.linha-d b').first())).toBe('R$55.90');
    expect(await texto(s.page.locator('.linha-d b').nth(4))).toBe('$20.00');
    await s.fechar();

    s = await abrir_lista({ carteira: lista_pequena(), idioma: 'ar', tema: 'escuro' });
    const p = s.page;
    expect(await p.evaluate(() => document.documentElement.dir)).toBe('rtl');
    expect(await p.locator('.linha-d b').first().textContent()).toBe('\u2066R$55.90\u2069');
    const [linha, icone] = await Promise.all([
      p.locator('.linha').first().boundingBox(),
      p.locator('.linha .linha-ic').first().boundingBox(),
    ]);
    // The category icon sits at the start, which is the right in Arabic.
    expect(icone!.x).toBeGreaterThan(linha!.x + linha!.width / 2);
    expect(s.erros).toEqual([]);
  });

  test.each(FOTOS)('fotos com a lista realista (%s, %s)', async (idioma, tema) => {
    const hoje = '2026-12-17';
    s = await abrir_pagina({ carteira: lista_realista(hoje), hoje, idioma, tema });
    await ir(s, 'lista');
    await foto(s, `lista-${idioma}-${tema}`);
    await s.page.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await foto(s, `lista-${idioma}-${tema}-fim`);
    expect(s.erros).toEqual([]);
  });
});
