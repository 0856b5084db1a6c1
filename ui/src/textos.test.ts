import { readFileSync } from 'node:fs';
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { describe, expect, it } from 'vitest';

// The screens' texts: nine files with the same ids, sections and variables, laid out line by line
// the same way, each rendering cleanly beside the engine's own texts of its language.

const LOCALIDADES: Record<string, string> = {
  'pt-BR': 'pt-BR', 'pt-PT': 'pt-PT', en: 'en-US', es: 'es', fr: 'fr', de: 'de', it: 'it', ja: 'ja',
  ar: 'ar-u-nu-latn',
};
const IDIOMAS = Object.keys(LOCALIDADES);
const CONTAGENS = [0, 1, 2, 3, 5, 11, 100, 1000];
const IDS_POR_SECAO = [6, 15, 1, 4, 2, 4, 18, 9, 26, 42, 7, 12, 30, 9, 3];

// Key of the singular variant where the reference text has one; ja and ar have their own sets.
const CHAVE_SINGULAR: Record<string, string> = {
  'pt-BR': '1', 'pt-PT': '1', fr: '1', en: 'one', es: 'one', de: 'one', it: 'one',
};
const CHAVES_AR = ['one', 'two', 'few', 'other'];

// "For example" that opens the placeholders of the editor and of the report dialog.
const EXEMPLO: Record<string, string> = {
  'pt-BR': 'Ex.: ', 'pt-PT': 'Ex.: ', en: 'E.g. ', es: 'P. ej. ', fr: 'Ex. ', de: 'Z. B. ', it: 'Es. ',
  ja: '例：', ar: 'مثال: ',
};
const IDS_EXEMPLO = /^(ed|relp)-.*-ex$/;

type Mensagem = { id: string; valor?: string; variantes?: [string, string][]; fonte: string };
type Secao = { titulo: string; mensagens: Mensagem[] };
type Texto = { cabecalho: string[]; secoes: Secao[] };

const ID = /^([a-z0-9]+(?:-[a-z0-9]+)*) = (.+)$/;
const VARIANTE = /^(?: {4}\[(\w+)\]| {3}\*\[(other)\]) (.+)$/;

function arquivo(caminho: string): Buffer {
  return readFileSync(new URL(caminho, import.meta.url));
}

function texto_tela(codigo: string): string {
  return arquivo(`../locales/${codigo}/telas.ftl`).toString('utf8');
}

// Reads the file's layout and fails on the first line out of place.
function estrutura(texto: string): Texto {
  const linhas = texto.split('\r\n');
  expect(linhas.pop(), 'the last line ends with CR LF').toBe('');
  expect(linhas.slice(0, 3).map((l) => l.slice(0, 2))).toEqual(['# ', '# ', '']);
  const secoes: Secao[] = [];
  for (let i = 3; i < linhas.length; i++) {
    const linha = linhas[i];
    if (linha === '') {
      expect(linhas[i + 1], `line ${i + 2}: a blank line opens a section`).toMatch(/^## \S/);
      continue;
    }
    if (linha.startsWith('## ')) {
      expect(linhas[i - 1], `line ${i + 1}: one blank line before a section`).toBe('');
      expect(linhas[i - 2], `line ${i + 1}: one blank line before a section`).not.toBe('');
      secoes.push({ titulo: linha.slice(3), mensagens: [] });
      continue;
    }
    const m = ID.exec(linha);
    expect(m, `line ${i + 1}: ${linha}`).not.toBeNull();
    const [, id, valor] = m!;
    const secao = secoes[secoes.length - 1];
    if (valor !== '{ $n ->') {
      secao.mensagens.push({ id, valor, fonte: linha });
      continue;
    }
    const variantes: [string, string][] = [];
    const inicio = i;
    while (linhas[++i] !== '}') {
      const v = VARIANTE.exec(linhas[i]);
      expect(v, `line ${i + 1}: ${linhas[i]}`).not.toBeNull();
      expect(variantes.at(-1)?.[0], `line ${i + 1}: the default variant comes last`).not.toBe('other');
      variantes.push([v![1] ?? v![2], v![3]]);
    }
    expect(variantes.at(-1)?.[0], `${id}: default variant`).toBe('other');
    secao.mensagens.push({ id, variantes, fonte: linhas.slice(inicio, i + 1).join('\n') });
  }
  return { cabecalho: linhas.slice(0, 2), secoes };
}

const TEXTOS = Object.fromEntries(IDIOMAS.map((c) => [c, texto_tela(c)]));
const ESTRUTURAS = Object.fromEntries(IDIOMAS.map((c) => [c, estrutura(TEXTOS[c])]));
const mensagens = (codigo: string) => ESTRUTURAS[codigo].secoes.flatMap((s) => s.mensagens);
const POR_ID = Object.fromEntries(
  IDIOMAS.map((c) => [c, new Map(mensagens(c).map((m) => [m.id, m]))]),
);
const REFERENCIA = mensagens('pt-BR');

function variaveis(m: Mensagem): string[] {
  return [...new Set([...m.fonte.matchAll(/\{ \$(\w+)/g)].map((v) => v[1]))].sort();
}

function textos_de(m: Mensagem): string[] {
  return m.variantes ? m.variantes.map((v) => v[1]) : [m.valor!];
}

function pacote(codigo: string): FluentBundle {
  const frases = new FluentBundle(LOCALIDADES[codigo], { useIsolating: false });
  const motor = arquivo(`../../locales/${codigo}/assinaturas.ftl`).toString('utf8');
  for (const texto of [TEXTOS[codigo], motor]) {
    expect(frases.addResource(new FluentResource(texto))).toEqual([]);
  }
  return frases;
}

function formatar(frases: FluentBundle, id: string, args: Record<string, string | number>) {
  const erros: Error[] = [];
  const valor = frases.getMessage(id)?.value;
  expect(valor, id).toBeTruthy();
  const texto = frases.formatPattern(valor!, args, erros);
  expect(erros, `${id} ${JSON.stringify(args)}`).toEqual([]);
  return texto;
}

function argumentos(codigo: string, nomes: string[], n: number): Record<string, string | number> {
  const qtd = new Intl.NumberFormat(LOCALIDADES[codigo]).format(n);
  return Object.fromEntries(
    nomes.map((v) => [v, v === 'n' ? n : v === 'qtd' ? qtd : `<${v}>`]),
  );
}

describe('layout of the nine files', () => {
  it.each(IDIOMAS)('%s: UTF-8 without BOM, CR LF line ends only', (codigo) => {
    const bytes = arquivo(`../locales/${codigo}/telas.ftl`);
    expect([...bytes.subarray(0, 3)]).not.toEqual([0xef, 0xbb, 0xbf]);
    expect(() => new TextDecoder('utf-8', { fatal: true }).decode(bytes)).not.toThrow();
    expect(TEXTOS[codigo].replaceAll('\r\n', '')).not.toMatch(/[\r\n]/);
  });

  it('pt-BR has 188 ids in 15 sections of the agreed sizes', () => {
    expect(ESTRUTURAS['pt-BR'].secoes.map((s) => s.mensagens.length)).toEqual(IDS_POR_SECAO);
    expect(new Set(REFERENCIA.map((m) => m.id)).size).toBe(188);
  });

  it.each(IDIOMAS)('%s: the same ids in the same order and sections as pt-BR', (codigo) => {
    const ids = (c: string) => ESTRUTURAS[c].secoes.map((s) => s.mensagens.map((m) => m.id));
    expect(ids(codigo)).toEqual(ids('pt-BR'));
  });

  it.each(IDIOMAS)('%s: the same variables per id as pt-BR', (codigo) => {
    for (const m of REFERENCIA) {
      expect(variaveis(POR_ID[codigo].get(m.id)!), m.id).toEqual(variaveis(m));
    }
  });

  it.each(IDIOMAS)('%s: the plural keys of the language', (codigo) => {
    for (const m of REFERENCIA) {
      const chaves = POR_ID[codigo].get(m.id)!.variantes?.map((v) => v[0]);
      if (!m.variantes) {
        expect(chaves, m.id).toBeUndefined();
        continue;
      }
      const singular = m.variantes.length > 1 ? [CHAVE_SINGULAR[codigo]] : [];
      const esperadas = codigo === 'ar' ? CHAVES_AR : codigo === 'ja' ? ['other'] : [...singular, 'other'];
      expect(chaves, m.id).toEqual(esperadas);
    }
  });

  it.each(IDIOMAS)('%s: no id shared with the engine texts', (codigo) => {
    const motor = new FluentResource(arquivo(`../../locales/${codigo}/assinaturas.ftl`).toString('utf8'));
    const proprios = new Set(REFERENCIA.map((m) => m.id));
    expect(motor.body.map((m) => m.id).filter((id) => proprios.has(id))).toEqual([]);
  });
});

describe('rendering', () => {
  it.each(IDIOMAS)('%s: every message renders with its callers\' arguments', (codigo) => {
    const frases = pacote(codigo);
    for (const m of REFERENCIA) {
      const nomes = variaveis(m);
      for (const n of nomes.includes('n') ? CONTAGENS : [0]) {
        const args = argumentos(codigo, nomes, n);
        const texto = formatar(frases, m.id, args);
        expect(texto.trim(), m.id).not.toBe('');
        for (const v of nomes.filter((v) => v !== 'n' && v !== 'qtd')) {
          expect(texto, `${m.id} n=${n}`).toContain(args[v]);
        }
      }
    }
  });

  it.each(IDIOMAS)('%s: one blank on each side of the headline amount', (codigo) => {
    const frases = pacote(codigo);
    expect(formatar(frases, 'res-titulo-antes', {})).toMatch(/\S $/);
    expect(formatar(frases, 'res-titulo-depois', {})).toMatch(/^ \S/);
  });

  const plural = (codigo: string, id: string, n: number) =>
    formatar(pacote(codigo), id, argumentos(codigo, ['n', 'qtd'], n));

  it.each([
    ['pt-BR', 0, 'por mês com 0 cancelamentos'],
    ['pt-BR', 1, 'por mês com 1 cancelamento'],
    ['pt-BR', 2, 'por mês com 2 cancelamentos'],
    ['pt-BR', 12345, 'por mês com 12.345 cancelamentos'],
    ['de', 12345, 'pro Monat durch 12.345 Kündigungen'],
  ])('%s res-economia-sub of %d', (codigo, n, esperado) => {
    expect(plural(codigo, 'res-economia-sub', n)).toBe(esperado);
  });

  it('fr: 0 takes the plural variant, 1 the singular one', () => {
    const [zero, um] = [0, 1].map((n) => plural('fr', 'imp-guardadas', n));
    expect(zero).toMatch(/^0 abonnements/);
    expect(um).toMatch(/^1 abonnement /);
  });

  it('ar: 1 and 2 are words, 3 to 10 and 103 the few form, 0, 11, 100 the other form', () => {
    const formas = (ns: number[]) => ns.map((n) => plural('ar', 'av-dias-antes', n));
    for (const t of formas([1, 2])) expect(t).not.toMatch(/\d/);
    const poucos = formas([3, 10, 103]);
    const outros = formas([0, 11, 100, 12345]);
    expect(new Set(poucos.map((t) => t.replace(/\d+/, '#'))).size).toBe(1);
    expect(new Set(outros.map((t) => t.replace(/[\d,]+/, '#'))).size).toBe(1);
    expect(poucos[0].replace(/\d+/, '#')).not.toBe(outros[0].replace(/\d+/, '#'));
    expect(outros[3]).toContain('12,345');
  });

  it('ja: every count takes the one variant', () => {
    const formas = CONTAGENS.map((n) => plural('ja', 'imp-achei', n).replace(/[\d,]+/, '#'));
    expect(new Set(formas).size).toBe(1);
  });
});

describe('writing conventions', () => {
  const textos = (codigo: string) => mensagens(codigo).flatMap((m) => textos_de(m).map((t) => [m.id, t]));
  const sem_variaveis = (t: string) => t.replace(/\{[^}]*\}/g, '');

  it.each(IDIOMAS)('%s: placeholders open with "for example", ellipsis and path marks', (codigo) => {
    for (const m of mensagens(codigo).filter((m) => IDS_EXEMPLO.test(m.id))) {
      expect(m.valor!.startsWith(EXEMPLO[codigo]), m.id).toBe(true);
    }
    expect(POR_ID[codigo].get('imp-lendo')!.valor).toMatch(/…$/);
    expect(POR_ID[codigo].get('imp-onde-texto')!.valor).toMatch(/\S › \S.* › \S/);
    expect(TEXTOS[codigo]).not.toContain('...');
  });

  it('ja: full-width punctuation only', () => {
    for (const [id, t] of textos('ja')) expect(sem_variaveis(t), id).not.toMatch(/[,()!?:;"]/);
  });

  it('ar: Arabic punctuation, and each variable isolated by the text itself', () => {
    for (const [id, t] of textos('ar')) {
      expect(sem_variaveis(t), id).not.toMatch(/[,?;]/);
      const fora = t.replace(/\u2068\{ \$[a-z_]+ \}\u2069/g, '');
      expect(fora, id).not.toMatch(/\{ \$[a-z_]+ \}|[\u200e\u200f\u202a-\u202e\u2066-\u2069]/);
    }
  });

  it.each([
    ['fr', /«\s[^»]+\s»/, /"|\S[:;?!]|«\S|\S»/],
    ['de', /„[^“]+“/, /"/],
  ])('%s: its own quotation marks', (codigo, proprias, alheias) => {
    const todos = textos(codigo).map(([, t]) => sem_variaveis(t));
    expect(todos.some((t) => proprias.test(t))).toBe(true);
    for (const t of todos) expect(t).not.toMatch(alheias);
  });
});

// The reference texts that the screens' rules fix word for word; a list is a plural message,
// its last entry the default variant and any before it the singular one.
const PT_BR: Record<string, string | string[]> = {
  'tb-aviso': 'Sem senha do banco: os extratos são lidos neste computador',
  'rail-versao': 'versão { $versao }',
  'quando-em-n-dias': ['em { $qtd } dias'],
  'tag-teste-ate': 'Teste até { $data }',
  'erro-tela-nao-achada': 'Essa assinatura não está mais na lista.',
  'erro-tela-disco': 'Não foi possível guardar a lista neste computador ({ $erro }).',
  'vazio-texto': 'O programa lê o arquivo OFX ou CSV que você baixa do banco e acha sozinho o que se repete todo mês ou todo ano. Sem senha do banco e sem enviar nada para a internet.',
  'res-titulo-antes': 'Você paga{ " " }',
  'res-titulo-depois': '{ " " }por mês em assinaturas',
  'res-lead': 'São { $ano } por ano em { $assinaturas }. As anuais entram divididas por 12.',
  'res-mais': 'mais { $valores }',
  'res-em-teste': ['{ $qtd } em teste grátis'],
  'res-economia-sub': ['por mês com { $qtd } cancelamento', 'por mês com { $qtd } cancelamentos'],
  'res-7-dias': 'Nos próximos 7 dias',
  'res-por-categoria': 'Por categoria (por mês)',
  'lista-proxima': 'próxima { $quando }',
  'filtro-canceladas': 'Canceladas e pausadas',
  'ed-precos': 'Preço: { $precos }',
  'ed-preco-desde': '{ $valor } desde { $data }',
  'ed-vista': 'Última cobrança vista no extrato em { $data }.',
  'ed-a-mao': 'Acrescentada à mão.',
  'ed-erro-valor': 'Confira o valor (ex.: { $exemplo }).',
  'ed-como-paga-ex': 'Ex.: Nubank final 1234, boleto, Pix (nunca o número inteiro do cartão)',
  'ed-tirar-pergunta': 'Tirar da lista? (Não cancela no serviço.)',
  'conf-alta': 'Certeza alta',
  'conf-media': 'Confira',
  'conf-baixa': 'Uma cobrança só',
  'imp-lead': 'Baixe o extrato da conta ou a fatura do cartão no app ou no site do banco, em OFX ou CSV, e traga para cá. Quanto mais meses, melhor: com 3 a 6 meses o programa acha o que é mensal; com mais de um ano, também o que é anual.',
  'imp-varios': 'Pode trazer vários de uma vez: meses diferentes, conta e cartão. O mesmo lançamento em dois arquivos conta uma vez só.',
  'imp-moeda-dica': 'Moeda quando o arquivo não diz',
  'imp-nada-sai-texto': 'O arquivo é lido neste computador e não é guardado. Só fica o que você escolher pôr na lista.',
  'imp-lidos': ['{ $qtd } lançamento lido', '{ $qtd } lançamentos lidos'],
  'imp-lidos-periodo': [
    '{ $qtd } lançamento lido, de { $de } a { $ate }',
    '{ $qtd } lançamentos lidos, de { $de } a { $ate }',
  ],
  'imp-atualizadas': [
    '{ $qtd } assinatura da lista atualizada com as cobranças do extrato.',
    '{ $qtd } assinaturas da lista atualizadas com as cobranças do extrato.',
  ],
  'imp-subiu': '{ $nome } subiu de { $de } para { $para }.',
  'imp-apos': [
    '{ $nome } cobrou uma vez depois do cancelamento: veja em Avisos.',
    '{ $nome } cobrou { $qtd } vezes depois do cancelamento: veja em Avisos.',
  ],
  'imp-guardadas': ['{ $qtd } assinatura guardada na lista.', '{ $qtd } assinaturas guardadas na lista.'],
  'imp-achei': ['Achei { $qtd } cobrança que se repete', 'Achei { $qtd } cobranças que se repetem'],
  'imp-ultima': 'última em { $data }',
  'imp-proxima-por-volta': 'próxima por volta de { $data }',
  'imp-subiu-de': 'Subiu de { $valor }',
  'imp-guardar': 'Guardar { $assinaturas }',
  'imp-parcela': 'parcela { $parcela } de { $total } em { $data }',
  'imp-faltam': 'faltam { $valor }',
  'dlg-extratos': 'Escolha os extratos (OFX ou CSV)',
  'dlg-filtro-extratos': 'Extratos',
  'dlg-filtro-todos': 'Todos os arquivos',
  'cal-proximos': ['Próximos { $qtd } dias'],
  'cal-nada': 'Nenhuma cobrança prevista nos próximos 60 dias.',
  'cal-fim-teste': 'fim do teste grátis: primeira cobrança',
  'av-antecedencia-sub': 'As anuais e semestrais avisam com 30 dias, e o fim do teste grátis com 3.',
  'av-dias-antes': ['{ $qtd } dia de antecedência', '{ $qtd } dias de antecedência'],
  'av-ao-ligar-sub': 'Ao entrar no Windows, o programa confere a lista e só abre se houver algo para avisar (uma vez por dia). Não fica rodando o tempo todo.',
  'canc-onde': 'Onde cancelar { $nome }',
  'canc-onde-generico': 'Procure no site ou no app do serviço: Conta, Assinatura ou Plano. Se assinou pelo celular, o cancelamento costuma ser na loja (App Store ou Google Play). Apagar o app não cancela.',
  'canc-ja-cancelou-sub': 'Marque com a data: sai dos totais e, se aparecer cobrança depois no próximo extrato, você recebe o aviso.',
  'canc-cancelada-em': 'Cancelada em { $data }.',
  'canc-cobrou-depois': [
    'Depois disso cobrou { $qtd } vez: peça o estorno.',
    'Depois disso cobrou { $qtd } vezes: peça o estorno.',
  ],
  'carta-tipo-cancelamento': 'Pedir o cancelamento',
  'carta-tipo-cancelamento-sub': 'Para o serviço, pelo chat, e-mail ou formulário dele.',
  'carta-tipo-estorno': 'Pedir o estorno',
  'carta-tipo-estorno-sub': 'Para o serviço: cobrança depois de cancelar ou em dobro.',
  'carta-tipo-contestacao': 'Contestar no cartão',
  'carta-tipo-contestacao-sub': 'Para o banco, quando o serviço não resolve.',
  'canc-nao-copiou': 'Não deu para copiar. Selecione o texto e use Ctrl+C.',
  'relp-sub': 'O relatório abre no navegador para imprimir ou salvar em PDF: a lista, os totais por categoria e os próximos 30 dias. A planilha (CSV) abre no Excel, para a contabilidade ou para dividir as contas da casa.',
  'ex-cartao': 'Nubank final 1234',
};

describe('pt-BR reference texts', () => {
  it('header and section titles', () => {
    const { cabecalho, secoes } = ESTRUTURAS['pt-BR'];
    expect(cabecalho).toEqual([
      '# Lumora Subscriptions: frases só das telas (português do Brasil, o idioma de referência).',
      '# As telas também leem assinaturas.ftl (categorias, períodos, dicas de onde cancelar, avisos e cartas).',
    ]);
    expect(secoes.slice(0, 14).map((s) => s.titulo)).toEqual([
      'Barra de cima', 'Menu', 'Quando (nas telas, sem a data)', 'Etiquetas', 'Erros', 'Começo',
      'Resumo', 'Lista', 'Editar', 'Ler extrato', 'Calendário', 'Avisos', 'Cancelar', 'Relatório',
    ]);
  });

  it.each(Object.entries(PT_BR))('%s', (id, esperado) => {
    const m = POR_ID['pt-BR'].get(id)!;
    expect(m.variantes ? m.variantes.map((v) => v[1]) : m.valor).toEqual(esperado);
  });

  it('relp-salvo opens with the fixed sentence', () => {
    expect(POR_ID['pt-BR'].get('relp-salvo')!.valor).toMatch(/^Salvo em \{ \$arquivo \} e aberto\. /);
  });
});
