import { readFileSync } from 'node:fs';
import path from 'node:path';
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { afterEach, describe, expect, test } from 'vitest';
import { abrir_pagina, assinatura, carteira_de, dia_mais, lista_realista, PASTA_UI, type Sessao } from './apoio';
import { f, foto, FOTOS, HOJE, ir, lista_pequena, parado, texto, textos } from './telas_a';
import { trocar_idioma } from './telas_c';

let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

const d = (n: number) => dia_mais(HOJE, n);

/** A message of the screens' texts in one language, as the page shows it. */
function mensagem(idioma: string, id: string): string {
  const frases = new FluentBundle(idioma, { useIsolating: false });
  frases.addResource(new FluentResource(readFileSync(path.join(PASTA_UI, `locales/${idioma}/telas.ftl`), 'utf-8')));
  return frases.formatPattern(frases.getMessage(id)!.value!);
}

// A subscription without its name: the whole file cannot be read as a list.
const LISTA_ILEGIVEL = JSON.stringify({ assinaturas: [{ valor: 3990, moeda: 'BRL' }], proximo_id: 1 }, null, 2);

describe('resumo', () => {
  test('dois totais: título, lead, cartões, semana e categorias sem converter moedas', async () => {
    s = await abrir_pagina({ carteira: lista_pequena(), hoje: HOJE });
    const p = s.page;
    expect(await texto(p.locator('.eyebrow'))).toBe(f('nav-resumo'));
    expect(await texto(p.locator('h1'))).toBe('Você paga R$ 175,03 por mês em assinaturas');
    expect(await texto(p.locator('h1 .destaque-valor'))).toBe('R$ 175,03');
    expect(await texto(p.locator('.lead'))).toBe(
      'São R$ 2.100,40 por ano em 6 assinaturas. As anuais entram divididas por 12.',
    );
    const cartoes = p.locator('.metric');
    expect(await textos(cartoes.locator('.mk'))).toEqual(['Por mês', 'Por ano', 'Assinaturas', f('res-economia')]);
    expect(await textos(cartoes.locator('.mv'))).toEqual(['R$ 175,03', 'R$ 2.100,40', '6', 'R$ 100,00']);
    expect(await textos(cartoes.locator('.mh'))).toEqual([
      'mais US$ 20,00',
      f('res-se-nada-mudar'),
      '1 em teste grátis · 1 pausada',
      'por mês com 1 cancelamento',
    ]);
    expect(await cartoes.nth(3).getAttribute('class')).toContain('good');

    // Eight calendar days from today: the charge seven days ahead is in, the one eight days ahead is not.
    const semana = p.locator('.duas .card').first().locator('.item');
    expect(await textos(semana.locator('.item-t b'))).toEqual(['Netflix', 'Spotify', 'Disney+', 'ChatGPT Plus']);
    expect(await textos(semana.locator('.item-t > span'))).toEqual([
      'Nubank final 1234',
      'por mês',
      'fim do teste grátis',
      'por mês',
    ]);
    expect(await textos(semana.locator('.item-d'))).toEqual([
      'R$ 55,90hoje',
      'R$ 21,90amanhã',
      'R$ 43,90em 2 dias',
      'US$ 20,0004/01',
    ]);

    const categorias = p.locator('.catbar');
    expect(await textos(categorias.locator('.catbar-n'))).toEqual([
      'Filmes e séries',
      'Jornais e revistas',
      'Música e áudio',
      'Livros',
    ]);
    expect(await textos(categorias.locator('.catbar-v'))).toEqual(['R$ 99,80', 'R$ 43,33', 'R$ 21,90', 'R$ 10,00']);
    const larguras = await categorias.locator('.bar i').evaluateAll((is) => is.map((i) => (i as HTMLElement).style.width));
    expect(larguras[0]).toBe('100%');
    expect(parseFloat(larguras[1]!)).toBeCloseTo((4333 / 9980) * 100, 3);

    // Only the alerts that need attention; the two "charges today/tomorrow" infos stay out.
    expect(await textos(p.locator('.sec-h h3'))).toEqual([f('res-atencao')]);
    expect(await textos(p.locator('.aviso-card b'))).toEqual(['O teste grátis de Disney+ acaba em 2 dias (30/12/2026)']);
    expect(s.nomes()).toEqual(['sobre', 'definir_idioma', 'ver']);
    expect(s.erros).toEqual([]);
  });

  test('uma linha da semana abre o editor; os links levam a avisos e ao calendário', async () => {
    s = await abrir_pagina({ carteira: lista_pequena(), hoje: HOJE });
    const p = s.page;
    await p.locator('.item', { hasText: 'Spotify' }).click();
    expect(await texto(p.locator('.modal h3'))).toBe('Spotify');
    await p.locator('.pay-f').getByRole('button', { name: f('tb-fechar') }).click();
    await expect.poll(() => p.locator('.modal').count()).toBe(0);

    await p.getByRole('button', { name: f('res-ver-avisos') }).click();
    expect(await texto(p.locator('.nav-b.on b'))).toBe(f('nav-avisos'));
    await ir(s, 'resumo');
    await p.locator('.duas').getByRole('button', { name: f('nav-calendario') }).click();
    expect(await texto(p.locator('.nav-b.on b'))).toBe(f('nav-calendario'));
    expect(s.nomes()).toEqual(['sobre', 'definir_idioma', 'ver']);
  });

  test('lista vazia: convite com um botão só, que leva à leitura do extrato', async () => {
    s = await abrir_pagina({ hoje: HOJE });
    const p = s.page;
    expect(await texto(p.locator('h1'))).toBe(f('res-vazio-titulo'));
    expect(await texto(p.locator('.lead'))).toBe(f('res-vazio-lead'));
    expect(await p.locator('.metric, .duas, .sec-h').count()).toBe(0);
    expect(await textos(p.locator('.drop-b button'))).toEqual([f('vazio-ler')]);
    await p.locator('.drop-b button').click();
    expect(await texto(p.locator('.nav-b.on b'))).toBe(f('nav-importar'));
  });

  test('só pausadas e canceladas: total zero, economia e categorias sem barras', async () => {
    s = await abrir_pagina({
      hoje: HOJE,
      carteira: carteira_de([
        assinatura(1, { nome: 'Academia', valor: 10000, proxima: d(5), situacao: { tipo: 'cancelada', em: d(-3) } }),
        assinatura(2, { nome: 'Anual', valor: 12000, periodo: 'anual', proxima: d(50), situacao: { tipo: 'cancelada', em: d(-3) } }),
        assinatura(3, { nome: 'Pausada', valor: 3000, proxima: d(5), situacao: { tipo: 'pausada' } }),
      ]),
    });
    const p = s.page;
    expect(await texto(p.locator('h1'))).toBe('Você paga R$ 0,00 por mês em assinaturas');
    expect(await textos(p.locator('.metric .mv'))).toEqual(['R$ 0,00', 'R$ 0,00', '0', 'R$ 110,00']);
    expect(await textos(p.locator('.metric .mh'))).toEqual([
      f('res-somando'),
      f('res-se-nada-mudar'),
      `${f('res-ativas')} · 1 pausada`,
      'por mês com 2 cancelamentos',
    ]);
    expect(await texto(p.locator('.duas .card').nth(1))).toBe('Por categoria (por mês)');
    expect(await texto(p.locator('.duas .card').first())).toBe(
      `Nos próximos 7 dias${f('nav-calendario')}${f('res-nenhuma')}`,
    );
  });

  test('atenção: os três primeiros alertas urgentes ou de atenção; só avisos "info" não abrem a seção', async () => {
    const depois = (id: number) =>
      assinatura(id, {
        nome: `Serviço ${id}`, valor: 1000 * id, proxima: d(20), situacao: { tipo: 'cancelada', em: d(-60) },
        apos_cancelamento: [{ data: d(-id), valor: 1000 * id, descricao: `SERVICO ${id}` }],
      });
    s = await abrir_pagina({ hoje: HOJE, carteira: carteira_de([1, 2, 3, 4, 5].map(depois)) });
    expect(await s.page.locator('.aviso-card').count()).toBe(3);
    const painel = s.chamadas.find((c) => c.comando === 'ver')!.resposta as { v: { alertas: { titulo: string }[] } };
    expect(await textos(s.page.locator('.aviso-card b'))).toEqual(painel.v.alertas.slice(0, 3).map((a) => a.titulo));
    await s.fechar();

    s = await abrir_pagina({
      hoje: HOJE,
      carteira: carteira_de([assinatura(1, { nome: 'Netflix', valor: 5590, proxima: d(1) })]),
    });
    expect(await s.page.locator('.aviso-card, .sec-h').count()).toBe(0);
  });

  test('nomes com marcação e em outra escrita aparecem como texto, isolados', async () => {
    s = await abrir_pagina({
      hoje: HOJE,
      carteira: carteira_de([
        assinatura(1, { nome: '<img src=x onerror=alert(1)>Canal', valor: 1000, proxima: d(1) }),
        assinatura(2, { nome: 'شاهد VIP', valor: 900, proxima: d(2), pagamento: 'بطاقة 1234' }),
      ]),
    });
    const nomes = s.page.locator('.item-t b');
    expect(await textos(nomes)).toEqual(['<img src=x onerror=alert(1)>Canal', 'شاهد VIP']);
    expect(await s.page.locator('.wrap img').count()).toBe(0);
    expect(await nomes.first().getAttribute('dir')).toBe('auto');
    expect(await s.page.locator('.item-t bdi').textContent()).toBe('بطاقة 1234');
    expect(s.erros).toEqual([]);
  });

  test('teclado: Enter numa linha abre o editor e o foco volta à linha quando ele fecha', async () => {
    s = await abrir_pagina({ carteira: lista_pequena(), hoje: HOJE });
    const p = s.page;
    const linha = p.locator('.item', { hasText: 'Netflix' });
    await linha.focus();
    await p.keyboard.press('Enter');
    await parado(p);
    expect(await texto(p.locator('.modal h3'))).toBe('Netflix');
    await p.keyboard.press('Escape');
    expect(await p.locator('.modal').count()).toBe(1);
    await p.locator('.pay-x').focus();
    await p.keyboard.press('Enter');
    await expect.poll(() => p.locator('.modal').count()).toBe(0);
    expect(await linha.evaluate((e) => e === document.activeElement)).toBe(true);
  });

  test('ja e ar: valores no formato do idioma, ar da direita para a esquerda com valores isolados', async () => {
    s = await abrir_pagina({ carteira: lista_pequena(), hoje: HOJE, idioma: 'ja' });
    expect(await texto(s.page.locator('h1 .destaque-valor'))).toBe('R$175.03');
    expect(await texto(s.page.locator('.metric .mv').nth(2))).toBe('6');
    expect(await textos(s.page.locator('.duas .item-d span'))).toContain('01/04');
    await s.fechar();

    s = await abrir_pagina({ carteira: lista_pequena(), hoje: HOJE, idioma: 'ar', tema: 'escuro' });
    const p = s.page;
    expect(await p.evaluate(() => [document.documentElement.dir, document.documentElement.className])).toEqual([
      'rtl',
      'dark',
    ]);
    expect(await p.locator('h1 .destaque-valor').textContent()).toBe('\u2066R$175.03\u2069');
    expect(await p.locator('.metric .mh').first().textContent()).toContain('\u2066$20.00\u2069');
    expect(s.erros).toEqual([]);
  });

  test('lista que não pôde ser lida: aviso de perigo com o caminho completo da cópia, em cada idioma', async () => {
    s = await abrir_pagina({ carteira: LISTA_ILEGIVEL, hoje: HOJE });
    const p = s.page;
    const copia = path.join(s.pasta, 'carteira-com-erro.json');
    const caixa = p.locator('.wrap > .erro-box');
    expect(await caixa.getAttribute('role')).toBe('alert');
    expect(await caixa.locator('svg').count()).toBe(1);
    // Still the empty list's invitation below it: the box explains why the list looks empty.
    expect(await texto(p.locator('h1'))).toBe(f('res-vazio-titulo'));
    for (const idioma of ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar']) {
      if (idioma !== 'pt-BR') await trocar_idioma(s, idioma);
      expect(await caixa.textContent(), idioma).toBe(mensagem(idioma, 'res-lista-com-erro') + copia);
      expect(await caixa.locator('bdi.caminho').getAttribute('dir')).toBe('ltr');
    }
    expect(s.erros).toEqual([]);
  });

  test('um caminho longo quebra dentro da caixa, também da direita para a esquerda', async () => {
    for (const idioma of ['pt-BR', 'ar']) {
      s = await abrir_pagina({ carteira: LISTA_ILEGIVEL, hoje: HOJE, idioma, tamanho: { width: 1024, height: 700 } });
      const caminho = s.page.locator('.erro-box .caminho');
      await caminho.evaluate((e) => (e.textContent = '/home/' + 'pasta-muito-comprida/'.repeat(12) + 'carteira-com-erro.json'));
      const [caixa, trecho] = await Promise.all([s.page.locator('.erro-box').boundingBox(), caminho.boundingBox()]);
      expect(trecho!.height, idioma).toBeGreaterThan(30);  // wrapped onto several lines
      expect(trecho!.x, idioma).toBeGreaterThanOrEqual(caixa!.x);
      expect(trecho!.x + trecho!.width, idioma).toBeLessThanOrEqual(caixa!.x + caixa!.width);
      await s.fechar();
      s = undefined;
    }
  });

  test.each(FOTOS)('fotos com a lista realista (%s, %s)', async (idioma, tema) => {
    const hoje = '2026-12-17';
    s = await abrir_pagina({ carteira: lista_realista(hoje), hoje, idioma, tema });
    await foto(s, `resumo-${idioma}-${tema}`);
    await s.page.locator('.scroll').evaluate((e) => e.scrollTo(0, e.scrollHeight));
    await foto(s, `resumo-${idioma}-${tema}-fim`);
    expect(s.erros).toEqual([]);
  });
});
