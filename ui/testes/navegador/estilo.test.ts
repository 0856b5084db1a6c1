// The style sheet in a real browser: font faces, the mirrored title bar, the two themes, the
// compact heights, and screenshots of the frame in three languages and both themes.
import { afterEach, describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { abrir_pagina, lista_realista, type OpcoesPagina, type Sessao } from './apoio';

const HOJE = '2026-12-17';
let s: Sessao | undefined;
afterEach(async () => {
  await s?.fechar();
  s = undefined;
});

async function abrir(opcoes: OpcoesPagina = {}): Promise<Page> {
  s = await abrir_pagina({ carteira: lista_realista(HOJE), hoje: HOJE, ...opcoes });
  return s.page;
}

/** The @font-face rules of the page's style sheets: family, weight, display, range, and each
 * source as the path it resolves to with its format. */
function faces_declaradas(page: Page) {
  return page.evaluate(() =>
    [...document.styleSheets].flatMap((folha) =>
      [...folha.cssRules]
        .filter((r): r is CSSFontFaceRule => r instanceof CSSFontFaceRule)
        .map((r) => ({
          familia: r.style.getPropertyValue('font-family').replace(/["']/g, ''),
          peso: r.style.getPropertyValue('font-weight'),
          estilo: r.style.getPropertyValue('font-style'),
          display: r.style.getPropertyValue('font-display'),
          faixa: r.style.getPropertyValue('unicode-range'),
          fontes: [...r.style.getPropertyValue('src').matchAll(/url\("?([^")]+)"?\) format\("?(\w+)"?\)/g)].map(
            (m) => [new URL(m[1]!, folha.href ?? location.href).pathname, m[2]!],
          ),
        })),
    ),
  );
}

/** The platform fonts Chromium used to draw a text put into the stage. */
async function fontes_usadas(page: Page, texto: string): Promise<string[]> {
  await page.evaluate((t) => {
    const e = document.createElement('p');
    e.id = 'amostra-de-texto';
    e.textContent = t;
    document.querySelector('.stage')!.append(e);
    return document.fonts.ready;
  }, texto);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#amostra-de-texto' });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  await cdp.detach();
  return fonts.filter((f) => f.glyphCount > 0).map((f) => f.familyName);
}

const FAMILIAS = [
  {
    familia: 'Inter',
    radical: 'inter',
    pesos: ['400', '500', '600', '700'],
    subconjuntos: ['cyrillic-ext', 'cyrillic', 'greek-ext', 'greek', 'vietnamese', 'latin-ext', 'latin'],
  },
  {
    familia: 'Montserrat',
    radical: 'montserrat',
    pesos: ['300', '500'],
    subconjuntos: ['cyrillic-ext', 'cyrillic', 'vietnamese', 'latin-ext', 'latin'],
  },
  { familia: 'IBM Plex Sans Arabic', radical: 'ibm-plex-sans-arabic', pesos: ['400', '500', '600', '700'], subconjuntos: ['arabic'] },
];

describe('fontes', () => {
  test('42 faces, cada uma com woff2 e woff dos assets, e todas carregam', async () => {
    const page = await abrir();
    const faces = await faces_declaradas(page);
    expect(faces).toHaveLength(42);

    for (const f of FAMILIAS) {
      for (const peso of f.pesos) {
        for (const sub of f.subconjuntos) {
          const nome = `${f.radical}-${sub}-${peso}-normal-`;
          const face = faces.find((x) => x.familia === f.familia && x.peso === peso && x.fontes[0]?.[0]!.includes(`/${nome}`));
          expect(face, `${f.familia} ${sub} ${peso}`).toBeDefined();
          expect(face!.estilo).toBe('normal');
          expect(face!.display).toBe('swap');
          // WOFF2 first, WOFF second, both under assets/ with a content hash.
          expect(face!.fontes).toHaveLength(2);
          expect(face!.fontes[0]![0]).toMatch(new RegExp(`^/assets/${nome}[\\w-]{8}\\.woff2$`));
          expect(face!.fontes[0]![1]).toBe('woff2');
          expect(face!.fontes[1]![0]).toMatch(new RegExp(`^/assets/${nome}[\\w-]{8}\\.woff$`));
          expect(face!.fontes[1]![1]).toBe('woff');
          // The Arabic face carries no range: it serves every character it has.
          if (sub === 'arabic') expect(['', 'U+0-10FFFF']).toContain(face!.faixa);
          else expect(face!.faixa).not.toBe('');
        }
      }
    }

    const estados = await page.evaluate(async () => {
      const todas = [...document.fonts];
      await Promise.all(todas.map((f) => f.load().catch(() => f)));
      return todas.map((f) => `${f.family} ${f.weight} ${f.unicodeRange.slice(0, 12)}: ${f.status}`);
    });
    expect(estados).toHaveLength(42);
    expect(estados.filter((e) => !e.endsWith('loaded'))).toEqual([]);
    expect(s!.erros).toEqual([]);
  });

  test('a faixa do latin é a publicada, e o japonês cai em fontes do sistema com glifos', async () => {
    const page = await abrir({ idioma: 'ja' });
    const faces = await faces_declaradas(page);
    const latin = faces.find((f) => f.familia === 'Inter' && f.peso === '400' && f.fontes[0]![0]!.includes('/inter-latin-400'));
    expect(latin!.faixa.replace(/\s/g, '')).toBe(
      'U+0-FF,U+131,U+152-153,U+2BB-2BC,U+2C6,U+2DA,U+2DC,U+304,U+308,U+329,U+2000-206F,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD',
    );
    const pilha = await page.evaluate(() => getComputedStyle(document.body).fontFamily);
    expect(pilha).toMatch(/^Inter, "Noto Sans JP", "Noto Sans CJK JP"/);
    // Kana and kanji are drawn by a real Japanese font, never as empty boxes.
    expect(await fontes_usadas(page, '日本語のテキスト')).toContainEqual(expect.stringMatching(/CJK JP/));
  });
});

/** Physical left/right properties that would need a second rule for right-to-left pages. */
const FISICAS = /(^|-)(left|right)(-|$)|^float$/;

describe('direita para a esquerda', () => {
  test('em ar a barra de título se espelha: botões da janela na ponta esquerda', async () => {
    const posicoes = async (page: Page) =>
      page.evaluate(() => {
        const caixa = (sel: string) => document.querySelector(sel)!.getBoundingClientRect();
        return {
          largura: innerWidth,
          lockup: caixa('.lockup'),
          winctl: caixa('.winctl'),
          fechar: caixa('.winctl .close'),
          acoes: caixa('.tb-actions'),
          rail: caixa('.rail'),
          stage: caixa('.stage'),
        };
      });

    let page = await abrir({ idioma: 'pt-BR' });
    const ltr = await posicoes(page);
    expect(ltr.winctl.right).toBeCloseTo(ltr.largura, 0);
    expect(ltr.fechar.right).toBeCloseTo(ltr.largura, 0);
    expect(ltr.lockup.left).toBeCloseTo(14, 0);
    expect(ltr.rail.left).toBe(0);
    await s!.fechar();

    page = await abrir({ idioma: 'ar' });
    expect(await page.evaluate(() => document.documentElement.dir)).toBe('rtl');
    const rtl = await posicoes(page);
    expect(rtl.winctl.left).toBeCloseTo(0, 0);
    expect(rtl.fechar.left).toBeCloseTo(0, 0);
    expect(rtl.lockup.right).toBeCloseTo(rtl.largura - 14, 0);
    expect(rtl.acoes.right).toBeLessThan(rtl.lockup.left);
    expect(rtl.winctl.right).toBeLessThanOrEqual(rtl.acoes.left);
    expect(rtl.rail.right).toBeCloseTo(rtl.largura, 0);
    expect(rtl.stage.right).toBeCloseTo(rtl.rail.left, 0);
  });

  test('em ar um nome latino se alinha ao início da página, com a linha de baixo', async () => {
    const page = await abrir({ idioma: 'ar' });
    await page.locator('.nav-b').nth(1).click();
    await page.locator('.linha').first().waitFor();
    const bordas = await page.evaluate(() => {
      const t = document.querySelector('.linha .linha-t')!;
      // Where the text itself ends, not its box.
      const direita = (e: Element) => {
        const r = document.createRange();
        r.selectNodeContents(e);
        return r.getBoundingClientRect().right;
      };
      return { coluna: t.getBoundingClientRect().right, nome: direita(t.children[0]!), baixo: direita(t.children[1]!) };
    });
    expect(bordas.nome).toBeCloseTo(bordas.coluna, 0);
    expect(bordas.baixo).toBeCloseTo(bordas.coluna, 0);
  });

  test('nenhuma regra usa esquerda/direita físicas, e só duas são escritas para rtl', async () => {
    const page = await abrir();
    // The sheet as served: the browser's own object model would expand shorthands into physical sides.
    const texto = await page.evaluate(async () => {
      const folha = document.querySelector<HTMLLinkElement>('link[rel=stylesheet]')!;
      return (await fetch(folha.href)).text();
    });
    const propriedades = [...texto.matchAll(/[{;]\s*([a-z-]+)\s*:/g)].map((m) => m[1]!);
    expect(propriedades.length).toBeGreaterThan(500);
    expect(propriedades.filter((p) => FISICAS.test(p))).toEqual([]);
    expect(texto).not.toMatch(/:dir\(/);
    // Right-to-left pages add nothing of their own but the direction of typed text and the place
    // of the selects' chevron, which a background cannot give as an inline end.
    const so_rtl = [...texto.matchAll(/([^{}]*\[dir=["']?rtl["']?\][^{}]*)\{([^}]*)\}/g)].map((m) => m[2]!.trim());
    expect(so_rtl).toEqual(['unicode-bidi:plaintext', expect.stringMatching(/^background-position:[^;]*$/)]);
  });

  test.each([
    { idioma: 'pt-BR', lado: 'direita' },
    { idioma: 'ar', lado: 'esquerda' },
  ])('$idioma: a seta do seletor fica no fim do campo, à $lado, fora do texto', async ({ idioma, lado }) => {
    const page = await abrir({ idioma });
    await page.locator('.nav-b').nth(4).click();
    const seletor = page.locator('.opcao-linha select.lic-in');
    await seletor.waitFor();
    await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
    const { largura, colunas } = await colunas_da_cor(page, await seletor.screenshot(), await token(page, '--fg-2'));
    // Anti-aliased text never takes this colour; the chevron's strokes do.
    expect(colunas.length).toBeGreaterThan(3);
    // Inside the padding kept free at the inline end, 36 px wide.
    if (lado === 'direita') expect(colunas[0]).toBeGreaterThanOrEqual(largura - 36);
    else expect(colunas.at(-1)).toBeLessThan(36);
  });

  test('em ar as etiquetas perdem o espaçamento e a marca mantém 0,2 em', async () => {
    const page = await abrir({ idioma: 'ar' });
    const medidas = await page.evaluate(() => {
      const eyebrow = document.createElement('div');
      eyebrow.className = 'eyebrow';
      eyebrow.textContent = 'x';
      document.querySelector('.stage')!.append(eyebrow);
      const ls = (sel: string) => getComputedStyle(document.querySelector(sel)!).letterSpacing;
      return {
        corpo: getComputedStyle(document.body).fontFamily,
        eyebrow: ls('.eyebrow'),
        rotulo: ls('.rail-label'),
        marca: ls('.wordmark'),
        marca_b: ls('.wordmark b'),
      };
    });
    expect(medidas.corpo).toMatch(/^"IBM Plex Sans Arabic", Inter/);
    expect(medidas.eyebrow).toMatch(/^0(px)?$|normal/);
    expect(medidas.rotulo).toMatch(/^0(px)?$|normal/);
    expect(parseFloat(medidas.marca)).toBeCloseTo(11.5 * 0.2, 1);
    expect(parseFloat(medidas.marca_b)).toBeCloseTo(11.5 * 0.2, 1);
    expect(await fontes_usadas(page, 'الاشتراكات الشهرية')).toEqual(['IBM Plex Sans Arabic']);
  });
});

/** Bare components of a token on the root element. */
function token(page: Page, nome: string): Promise<string> {
  return page.evaluate((n) => getComputedStyle(document.documentElement).getPropertyValue(n).trim(), nome);
}

/** The columns of an element's screenshot that hold a pixel of this colour (bare components),
 * give or take Chromium's gradient dithering; the page decodes the picture itself. */
function colunas_da_cor(page: Page, png: Buffer, componentes: string) {
  return page.evaluate(
    async ({ base64, cor }) => {
      const imagem = new Image();
      imagem.src = `data:image/png;base64,${base64}`;
      await imagem.decode();
      const tela = document.createElement('canvas');
      tela.width = imagem.width;
      tela.height = imagem.height;
      const contexto = tela.getContext('2d')!;
      contexto.drawImage(imagem, 0, 0);
      const { data } = contexto.getImageData(0, 0, tela.width, tela.height);
      const colunas = new Set<number>();
      for (let i = 0; i < data.length; i += 4)
        if (cor.every((c, k) => Math.abs(data[i + k]! - c) <= 3)) colunas.add((i / 4) % tela.width);
      return { largura: tela.width, colunas: [...colunas].sort((a, b) => a - b) };
    },
    { base64: png.toString('base64'), cor: componentes.split(/\s+/).map(Number) },
  );
}

describe('temas', () => {
  test('claro e escuro resolvem valores diferentes, e o botão troca a classe', async () => {
    const page = await abrir({ tema: 'claro' });
    const tabela = { '--bg': ['248 248 250', '10 10 15'], '--brand': ['115 89 173', '150 124 214'], '--accent-ink': ['28 22 0', '28 22 0'] };
    const ler = async () => {
      const v: Record<string, string> = {};
      for (const nome of Object.keys(tabela)) v[nome] = await token(page, nome);
      return v;
    };
    expect(await page.evaluate(() => document.documentElement.className)).toBe('light');
    expect(await ler()).toEqual(Object.fromEntries(Object.entries(tabela).map(([k, [c]]) => [k, c])));
    expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe('rgb(248, 248, 250)');

    await page.click('.tb-btn');
    await page.waitForFunction(() => document.documentElement.classList.contains('dark'));
    expect(await ler()).toEqual(Object.fromEntries(Object.entries(tabela).map(([k, [, e]]) => [k, e])));
    expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe('rgb(10, 10, 15)');
    expect(await page.evaluate(() => getComputedStyle(document.documentElement).colorScheme)).toBe('dark');
  });

  test('com o sistema escuro, antes da classe pinta escuro; com light, claro', async () => {
    const page = await abrir({ esquema: 'dark' });
    const com_classe = async (classe: string) => {
      await page.evaluate((c) => (document.documentElement.className = c), classe);
      return token(page, '--surface');
    };
    expect(await com_classe('')).toBe('19 19 27');
    expect(await com_classe('light')).toBe('255 255 255');
    expect(await com_classe('dark')).toBe('19 19 27');
  });

  test('no escuro o visto da caixa marcada tem a cor do fundo; o selo de avisos segue branco', async () => {
    const page = await abrir({ tema: 'escuro' });
    const cores = await page.evaluate(() => {
      const caixa = document.createElement('span');
      caixa.className = 'cbox on';
      caixa.innerHTML = '<svg viewBox="0 0 24 24" stroke="currentColor"><path d="M4 12l5 5L20 6"/></svg>';
      document.querySelector('.stage')!.append(caixa);
      const selo = document.querySelector('.nav-n');
      return {
        visto: getComputedStyle(caixa.querySelector('svg')!).color,
        visivel: getComputedStyle(caixa.querySelector('svg')!).visibility,
        fundo: getComputedStyle(document.body).backgroundColor,
        selo: selo && getComputedStyle(selo).color,
      };
    });
    expect(cores.visto).toBe(cores.fundo);
    expect(cores.visivel).toBe('visible');
    expect(cores.selo).toBe('rgb(255, 255, 255)');
  });
});

describe('foco', () => {
  test('o anel de foco aparece também em botões com sombra própria; campos mostram o contorno', async () => {
    const page = await abrir();
    await page.evaluate(() => {
      document.querySelector('.stage')!.insertAdjacentHTML(
        'beforeend',
        '<button id="primario" class="btn btn-primary">x</button><input id="campo" class="lic-in">',
      );
    });
    const foco = async (sel: string) => {
      await page.focus(sel);
      return page.$eval(sel, (e) => ({ sombra: getComputedStyle(e).boxShadow, contorno: getComputedStyle(e).outlineStyle }));
    };
    expect((await foco('#primario')).sombra).toContain('rgba(115, 89, 173, 0.55)');
    expect(await foco('#campo')).toEqual({ sombra: 'none', contorno: 'solid' });
  });
});

describe('medidas', () => {
  test('a 700 px de altura o título encolhe; a 640 px o parágrafo de abertura some', async () => {
    const page = await abrir();
    await page.evaluate(() => {
      const wrap = document.createElement('div');
      wrap.className = 'wrap';
      wrap.innerHTML = '<h1>Título</h1><p class="lead">Abertura</p>';
      document.querySelector('.stage')!.append(wrap);
    });
    const ver = () =>
      page.evaluate(() => ({
        h1: getComputedStyle(document.querySelector('.wrap h1')!).fontSize,
        lead: getComputedStyle(document.querySelector('.wrap .lead')!).display,
      }));
    expect(await ver()).toEqual({ h1: '28px', lead: 'block' });
    await page.setViewportSize({ width: 1280, height: 700 });
    expect(await ver()).toEqual({ h1: '24px', lead: 'block' });
    await page.setViewportSize({ width: 1280, height: 640 });
    expect(await ver()).toEqual({ h1: '22px', lead: 'none' });
  });

  test('um selo de privacidade longo encurta com reticências; logo, ações e botões não encolhem', async () => {
    const page = await abrir({ tamanho: { width: 1024, height: 600 } });
    const antes = await page.evaluate(() => document.querySelector('.lockup')!.getBoundingClientRect().width);
    const depois = await page.evaluate(() => {
      const texto = document.querySelector<HTMLElement>('.src-chip > span')!;
      texto.textContent = 'Sem senha do banco '.repeat(20);
      const caixa = (sel: string) => document.querySelector(sel)!.getBoundingClientRect();
      return {
        cortado: texto.scrollWidth > texto.clientWidth,
        reticencias: getComputedStyle(texto).textOverflow,
        lockup: caixa('.lockup').width,
        acoes: caixa('.tb-actions'),
        winctl: caixa('.winctl'),
        fechar: caixa('.winctl .close').width,
      };
    });
    expect(depois.cortado).toBe(true);
    expect(depois.reticencias).toBe('ellipsis');
    expect(depois.lockup).toBe(antes);
    expect(depois.winctl.right).toBeCloseTo(1024, 0);
    expect(depois.fechar).toBe(46);
    expect(depois.acoes.right).toBeLessThanOrEqual(depois.winctl.left + 0.5);
  });
});

describe('janela mínima', () => {
  test('em 1024 × 560 o trilho cabe inteiro em cada um dos nove idiomas', async () => {
    const page = await abrir({ tamanho: { width: 1024, height: 560 } });
    const sobras: Record<string, number> = {};
    for (const codigo of ['pt-BR', 'pt-PT', 'en', 'es', 'fr', 'de', 'it', 'ja', 'ar']) {
      await page.selectOption('.tb-lang select', codigo);
      await page.waitForFunction((c) => document.documentElement.lang === c, codigo);
      sobras[codigo] = await page.evaluate(() => {
        const rail = document.querySelector('.rail')!;
        return rail.scrollHeight - rail.clientHeight;
      });
    }
    expect(Object.entries(sobras).filter(([, px]) => px > 0)).toEqual([]);
  });

  test('na coluna estreita do cancelamento os tipos de carta se empilham sem transbordar', async () => {
    const page = await abrir({ idioma: 'fr', tamanho: { width: 1024, height: 560 } });
    await page.locator('.nav-b').nth(5).click();
    await page.locator('.tipos-carta .opt').first().waitFor();
    const opcoes = await page.$$eval('.tipos-carta .opt', (os) =>
      os.map((o) => ({ esquerda: Math.round(o.getBoundingClientRect().left), sobra: o.scrollWidth - o.clientWidth })),
    );
    expect(opcoes).toHaveLength(3);
    expect(new Set(opcoes.map((o) => o.esquerda)).size).toBe(1);
    expect(opcoes.filter((o) => o.sobra > 0)).toEqual([]);
  });
});

describe('fotos do quadro', () => {
  const casos = ['pt-BR', 'ja', 'ar'].flatMap((idioma) => ['claro', 'escuro'].map((tema) => ({ idioma, tema })));
  test.each(casos)('$idioma, $tema: nada cortado nem sobreposto', async ({ idioma, tema }) => {
    const page = await abrir({ idioma, tema });
    await page.evaluate(() => document.fonts.ready);
    await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
    await s!.foto(`estilo/quadro-${idioma}-${tema}`);
    const problemas = await page.evaluate(() => {
      const achados: string[] = [];
      const caixa = (e: Element) => e.getBoundingClientRect();
      // Texts of the title bar and the rail are not cut short, except the privacy chip's.
      for (const e of document.querySelectorAll('.rail *, .titlebar *:not(.src-chip, .src-chip *)')) {
        if (e.children.length === 0 && e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== 'visible')
          achados.push(`cortado: ${e.className || e.tagName}`);
      }
      const rail = document.querySelector('.rail')!;
      if (rail.scrollHeight > rail.clientHeight + 1) achados.push('rail transborda');
      // The title bar's parts sit side by side, each inside the window.
      const partes = [...document.querySelectorAll('.titlebar > *')].map(caixa).sort((a, b) => a.left - b.left);
      for (let i = 1; i < partes.length; i++) if (partes[i]!.left < partes[i - 1]!.right - 0.5) achados.push(`sobreposto ${i}`);
      if (partes.some((p) => p.left < 0 || p.right > innerWidth + 0.5)) achados.push('fora da janela');
      return achados;
    });
    expect(problemas).toEqual([]);
    expect(s!.erros).toEqual([]);
  });
});
